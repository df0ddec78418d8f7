<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvRaw</name>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <source> cannot be copied to the temporary folder.</source>
        <translation> no se puede copiar a la carpeta temporal.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source> cannot be recognized as a supported RAW format.</source>
        <translation> no se reconoce como un formato RAW compatible.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="107"/>
        <source>Unsupported RAW file</source>
        <translation>Archivo RAW no compatible</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="108"/>
        <source>The RAW file is not supported, please check its format.</source>
        <translation>El archivo RAW no es compatible; compruebe su formato.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="129"/>
        <source>Photo Loaded</source>
        <translation>Foto cargada</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are opened.</source>
        <translation>%1 mide %2 x %3 píxeles, más de lo que permite el límite de tamaño de imagen: solo se abre su parte superior izquierda de %4 x %5 píxeles.</translation>
    </message>
    <message>
        <source>Picture Too Large</source>
        <translation>Imagen demasiado grande</translation>
    </message>
</context>
<context>
    <name>KelvRawCanvas</name>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="182"/>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="183"/>
        <source>, Scale: </source>
        <translation>, Escala: </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidget</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="16"/>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Bar Mode </source>
        <translation> Barras </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Plot Mode </source>
        <translation> Curva </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="14"/>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="77"/>
        <source>Bar Mode</source>
        <translation>Barras</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="103"/>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="111"/>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="116"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="121"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="126"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="131"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="136"/>
        <source>Luminosity</source>
        <translation>Luminosidad</translation>
    </message>
</context>
<context>
    <name>KelvRawHistoryWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="23"/>
        <source>KelvRawHistoryWidget</source>
        <translation>KelvRawHistoryWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="44"/>
        <source>History (Ctrl+Z to Undo, Ctrl+Y to Redo):</source>
        <translation>Historial (Ctrl+Z para deshacer, Ctrl+Y para rehacer):</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="58"/>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>KelvRawOpenWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="14"/>
        <source>KelvRawOpenWidget</source>
        <translation>KelvRawOpenWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="59"/>
        <source>Open To Kelvari</source>
        <translation>Abrir en Kelvari</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="85"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="107"/>
        <source>Open to Kelvari directly next time.</source>
        <translation>Abrir directamente en Kelvari la próxima vez.</translation>
    </message>
</context>
<context>
    <name>KelvRawParamHandler</name>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <source>Version mismatched, current version is: %1, version of this krp file is: %2</source>
        <translation>Las versiones no coinciden: la versión actual es %1 y la de este archivo krp es %2</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <source>The develop settings are damaged and cannot be read.</source>
        <translation>Los ajustes de revelado están dañados y no se pueden leer.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>KelvRawPreset</name>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="96"/>
        <source>Unknow Name</source>
        <translation>Nombre desconocido</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Failed to delete: </source>
        <translation>No se pudo eliminar: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsHandler</name>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="48"/>
        <source>Unknow Name</source>
        <translation>Nombre desconocido</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <source>&apos;%1&apos; cannot be used as the name of a preset.</source>
        <translation>&apos;%1&apos; no se puede usar como nombre de un preajuste.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Failed to save: </source>
        <translation>No se pudo guardar: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsWidget</name>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Please select a preset setting!</source>
        <translation>¡Seleccione un preajuste!</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="142"/>
        <source>Apply Preset: </source>
        <translation>Aplicar preajuste: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="152"/>
        <source>Save current parameters to a preset.</source>
        <translation>Guardar los parámetros actuales en un preajuste.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="153"/>
        <source>Input or select the name to identify this preset setting</source>
        <translation>Escriba o elija el nombre que identifica este preajuste</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="166"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; ya está en uso. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="169"/>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>KelvRawToolColorDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Enable Color Denoising</source>
        <translation>Activar la reducción de ruido de color</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Disable Color Denoising</source>
        <translation>Desactivar la reducción de ruido de color</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="61"/>
        <source>Color denoising with radius: </source>
        <translation>Reducción de ruido de color con radio: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurves</name>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="53"/>
        <source>RGB Curves</source>
        <translation>Curvas RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="54"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="55"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="56"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="57"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="6"/>
        <source>HSL Curves</source>
        <translation>Curvas HSL</translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurvesWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolCurvesWidget.cpp" line="25"/>
        <source>Select Channel:</source>
        <translation>Elegir canal:</translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidget</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="145"/>
        <source>Exposure: </source>
        <translation>Exposición: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="150"/>
        <source>Gamma: </source>
        <translation>Gamma: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="155"/>
        <source>Brightness: </source>
        <translation>Brillo: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="160"/>
        <source>Contrast: </source>
        <translation>Contraste: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="14"/>
        <source>KelvRawToolExposureWidget</source>
        <translation>KelvRawToolExposureWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="35"/>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="80"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="128"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="167"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslCurves</name>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="7"/>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="8"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="9"/>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslWidget</name>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Hue: </source>
        <translation>Tono: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Saturation: </source>
        <translation>Saturación: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Lightness: </source>
        <translation>Luminosidad: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolLuminanceDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Enable Luminance Denoising</source>
        <translation>Activar la reducción de ruido de luminancia</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Disable Luminance Denoising</source>
        <translation>Desactivar la reducción de ruido de luminancia</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="74"/>
        <source>Luminance denoising with radius: </source>
        <translation>Reducción de ruido de luminancia con radio: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="79"/>
        <source>Luminance denoise with edge: </source>
        <translation>Reducción de ruido de luminancia con borde: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolManager</name>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="36"/>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="39"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="42"/>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="46"/>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
</context>
<context>
    <name>KelvRawToolUsmWidget</name>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Enable USM Sharpenning</source>
        <translation>Activar la máscara de enfoque</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Disable USM Sharpenning</source>
        <translation>Desactivar la máscara de enfoque</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="83"/>
        <source>USM with radius: </source>
        <translation>Máscara de enfoque, radio: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="88"/>
        <source>USM with amount: </source>
        <translation>Máscara de enfoque, cantidad: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="93"/>
        <source>USM with threshold: </source>
        <translation>Máscara de enfoque, umbral: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolWhiteBalanceWidget</name>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Enable White Balance Adjustment</source>
        <translation>Activar el ajuste de balance de blancos</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Disable White Balance Adjustment</source>
        <translation>Desactivar el ajuste de balance de blancos</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="166"/>
        <source>Temp: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="171"/>
        <source>Tint: </source>
        <translation>Matiz: </translation>
    </message>
</context>
<context>
    <name>KelvRawUI</name>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="57"/>
        <source>Kelvari Raw ---- Non-destructive 16-bit adjustment!</source>
        <translation>Kelvari Raw: ajustes no destructivos de 16 bits</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="115"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="117"/>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
</context>
</TS>
