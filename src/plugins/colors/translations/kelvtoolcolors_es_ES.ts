<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolABColor</name>
    <message>
        <source>ABColor Style</source>
        <translation>Estilo ABColor</translation>
    </message>
</context>
<context>
    <name>KelvToolABColorWidgetClass</name>
    <message>
        <source>ABColor Settings</source>
        <translation>Configuración de ABColor</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolAutoContrast</name>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automático</translation>
    </message>
</context>
<context>
    <name>KelvToolBW</name>
    <message>
        <source>Black and White Style, drag the silde to adjust contrast</source>
        <translation>Estilo blanco y negro, arrastre el control para ajustar el contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBWWidgetClass</name>
    <message>
        <source>BW Settings</source>
        <translation>Configuración de blanco y negro</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Ajuste de brillo y contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Configuración de brillo y contraste</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixer</name>
    <message>
        <source>Channel Mixer</source>
        <translation>Mezclador de canales</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidget</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidgetClass</name>
    <message>
        <source>Channel Mixer Settings</source>
        <translation>Configuración del mezclador de canales</translation>
    </message>
    <message>
        <source>Output Channel:</source>
        <translation>Canal de salida:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Source Channels</source>
        <translation>Canales de origen</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Constant:</source>
        <translation>Constante:</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalance</name>
    <message>
        <source>Color Balance adjustment</source>
        <translation>Ajuste de equilibrio de color</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalanceWidgetClass</name>
    <message>
        <source>Color Balance Settings</source>
        <translation>Configuración de equilibrio de color</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>Color Levels:</source>
        <translation>Niveles de color:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Tone Balance</source>
        <translation>Equilibrio de tono</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Medios tonos</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Iluminaciones</translation>
    </message>
    <message>
        <source>Preseve Luminsity</source>
        <translation>Conservar luminosidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolCurves</name>
    <message>
        <source>Curves adjustment</source>
        <translation>Ajuste de curvas</translation>
    </message>
</context>
<context>
    <name>KelvToolCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Configuración de curvas</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCorner</name>
    <message>
        <source>Add a dark corner/white corner</source>
        <translation>Añadir esquinas oscuras o claras</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCornerWidgetClass</name>
    <message>
        <source>Dark Corner Settings</source>
        <translation>Configuración de viñeta</translation>
    </message>
    <message>
        <source>FOV Angle</source>
        <translation>Ángulo de visión</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolDefog</name>
    <message>
        <source>Defog Filter</source>
        <translation>Eliminar neblina</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilter</name>
    <message>
        <source>Digital color filter, select a filter or configure an custom filter</source>
        <translation>Filtro de color digital: elija un filtro o configure uno personalizado</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidget</name>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Color oscuro:</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidgetClass</name>
    <message>
        <source>Digital Color Filter Settings</source>
        <translation>Configuración del filtro de color digital</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Mono color</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Superposition method:</source>
        <translation>Método de superposición:</translation>
    </message>
    <message>
        <source>Thicken colors</source>
        <translation>Intensificar colores</translation>
    </message>
    <message>
        <source>Dyeing colors</source>
        <translation>Teñir colores</translation>
    </message>
    <message>
        <source>Filter colors</source>
        <translation>Filtrar colores</translation>
    </message>
    <message>
        <source>Filter type:</source>
        <translation>Tipo de filtro:</translation>
    </message>
    <message>
        <source>Monocolor</source>
        <translation>Un color</translation>
    </message>
    <message>
        <source>Bicolor</source>
        <translation>Dos colores</translation>
    </message>
    <message>
        <source>Tricolor</source>
        <translation>Tres colores</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Color oscuro:</translation>
    </message>
    <message>
        <source>Middle color:</source>
        <translation>Color medio:</translation>
    </message>
    <message>
        <source>Bright color:</source>
        <translation>Color claro:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolEnhanceColor</name>
    <message>
        <source>transform from Adobe RGB color space to Standard RGB space</source>
        <translation>Convertir del espacio de color Adobe RGB al espacio RGB estándar</translation>
    </message>
</context>
<context>
    <name>KelvToolExposure</name>
    <message>
        <source>Exposure adjustment</source>
        <translation>Ajuste de exposición</translation>
    </message>
</context>
<context>
    <name>KelvToolExposureWidgetClass</name>
    <message>
        <source>Exposure Settings</source>
        <translation>Configuración de exposición</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLight</name>
    <message>
        <source>Fill Color</source>
        <translation>Luz de relleno</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLightWidgetClass</name>
    <message>
        <source>Fill Light</source>
        <translation>Luz de relleno</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Detalles de luces:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Detalles de sombras:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlow</name>
    <message>
        <source>HDR/BLOW Style</source>
        <translation>Estilo HDR/BLOW</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlowWidgetClass</name>
    <message>
        <source>HDR/Blow Setting</source>
        <translation>Ajuste HDR/Blow</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHalo</name>
    <message>
        <source>HDR/HALO Style</source>
        <translation>Estilo HDR/HALO</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHaloWidgetClass</name>
    <message>
        <source>HDR/Halo Setting</source>
        <translation>Ajuste HDR/Halo</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdark</name>
    <message>
        <source>Highlight/Shadow Enhancement</source>
        <translation>Mejora de luces/sombras</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdarkWidgetClass</name>
    <message>
        <source>Highlight/Shadow Settings</source>
        <translation>Ajustes de luces/sombras</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Detalles de luces:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Detalles de sombras:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolHslAdjust</name>
    <message>
        <source>Hue, Saturation and Lightness adjustment</source>
        <translation>Ajuste de tono, saturación y luminosidad</translation>
    </message>
</context>
<context>
    <name>KelvToolHslWidgetClass</name>
    <message>
        <source>HSL Settings</source>
        <translation>Configuración de tono/saturación</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>Lightness:</source>
        <translation>Luminosidad:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Superposición:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>Invertir el color</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>Ajuste de niveles</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Configuración de niveles</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Niveles de entrada:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Niveles de salida:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochrome</name>
    <message>
        <source>Monochromize the selection or the current layer</source>
        <translation>Monocromatizar la selección o la capa actual</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochromeWidgetClass</name>
    <message>
        <source>Monochrome Settings</source>
        <translation>Configuración de monocromo</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>Lightness Gain:</source>
        <translation>Ganancia de luminosidad:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolNegative</name>
    <message>
        <source>Negative style</source>
        <translation>Estilo negativo</translation>
    </message>
</context>
<context>
    <name>KelvToolNegativeWidgetClass</name>
    <message>
        <source>Negative Settings</source>
        <translation>Ajustes de negativo</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Detalles de luces:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Detalles de sombras:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLight</name>
    <message>
        <source>New Highlight/Shadow</source>
        <translation>Nuevas luces/sombras</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLightWidgetClass</name>
    <message>
        <source>HightLight and Shadow</source>
        <translation>Luces y sombras</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Detalles de luces:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Detalles de sombras:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterize</name>
    <message>
        <source>Posterize adjustment</source>
        <translation>Posterizar</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterizeWidgetClass</name>
    <message>
        <source>Posterize Settings</source>
        <translation>Ajustes de posterizar</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveles:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilm</name>
    <message>
        <source>Reversal Film style</source>
        <translation>Estilo película reversible</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilmWidgetClass</name>
    <message>
        <source>Reversal Film Settings</source>
        <translation>Ajustes de película reversible</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkin</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Efecto de piel sonrosada</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkinWidgetClass</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Efecto de piel sonrosada</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColor</name>
    <message>
        <source>Adjust color based on selective color</source>
        <translation>Ajustar el color mediante corrección selectiva</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColorWidgetClass</name>
    <message>
        <source>Selective Color</source>
        <translation>Corrección selectiva</translation>
    </message>
    <message>
        <source>Choose Target:</source>
        <translation>Elegir destino:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Middle Tone</source>
        <translation>Tonos medios</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source> Relative</source>
        <translation> Relativo</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLight</name>
    <message>
        <source>Shadow/Highlight</source>
        <translation>Sombras/Luces</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLightWidget</name>
    <message>
        <source>KelvToolShadowHighLightWidget</source>
        <translation>Sombras/Luces</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>High Light</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegative</name>
    <message>
        <source>Postive Film Cross Processing Style</source>
        <translation>Estilo de proceso cruzado de película positiva</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegativeWidgetClass</name>
    <message>
        <source>Slide To Negative Settings</source>
        <translation>Ajustes de diapositiva a negativo</translation>
    </message>
    <message>
        <source>Dark details:</source>
        <translation>Detalles oscuros:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlow</name>
    <message>
        <source>Sunset glow Style</source>
        <translation>Estilo resplandor de atardecer</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlowWidgetClass</name>
    <message>
        <source>Sunset Glow Settings</source>
        <translation>Ajustes de resplandor de atardecer</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptint</name>
    <message>
        <source>Temperature/Green Adjust</source>
        <translation>Ajustar temperatura/verde</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptintWidgetClass</name>
    <message>
        <source>White Balance Settings</source>
        <translation>Configuración de balance de blancos</translation>
    </message>
    <message>
        <source>Spot White Balance</source>
        <translation>Balance de blancos por punto</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Matiz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolWhiteBalance</name>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>No neutral area was found in the picture: its colours are kept.</source>
        <translation>No se encontró ninguna zona neutra en la imagen: se conservan sus colores.</translation>
    </message>
</context>
</TS>
