<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>Documento sin título</translation>
    </message>
</context>
<context>
    <name>KelvFilterPresetsWidget</name>
    <message>
        <source>Presets&gt;&gt;&gt;</source>
        <translation>Preajustes&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Save current parameters.</source>
        <translation>Guardar los parámetros actuales.</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please select a preset to delete.</source>
        <translation>Seleccione el preajuste que desea eliminar.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you really want to delete the preset: </source>
        <translation>Se eliminará el preajuste: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to delete preset: </source>
        <translation>No se pudo eliminar el preajuste: </translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Presets</source>
        <translation>&lt;&lt;&lt;Preajustes</translation>
    </message>
    <message>
        <source>Failed to rename preset to: </source>
        <translation>No se pudo cambiar el nombre del preajuste a: </translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
</context>
<context>
    <name>KelvHistory</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>System is undoing, please wait!</source>
        <translation>Se está deshaciendo un paso, espere.</translation>
    </message>
</context>
<context>
    <name>KelvInputDialog</name>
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
    <name>KelvLayerBase</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Disolver</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Subexposición lineal</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Color más oscuro</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Sobreexposición lineal</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Color más claro</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luz lineal</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luz focal</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mezcla definida</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidad</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskCreateOrRemoveMemo</name>
    <message>
        <source>Create Mask</source>
        <translation>Crear máscara</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskFullMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Cambio de máscara</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskInvertMemo</name>
    <message>
        <source>Invert Mask</source>
        <translation>Invertir máscara</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>Cambio de máscara</translation>
    </message>
</context>
<context>
    <name>KelvLayerModifyMemo</name>
    <message>
        <source>Layer Change</source>
        <translation>Cambio de capa</translation>
    </message>
</context>
<context>
    <name>KelvMemoCanvasAndLayersChange</name>
    <message>
        <source>Canvas Change</source>
        <translation>Cambio de lienzo</translation>
    </message>
</context>
<context>
    <name>KelvMemoLayerListChange</name>
    <message>
        <source>Layer List Change</source>
        <translation>Cambio de la lista de capas</translation>
    </message>
</context>
<context>
    <name>KelvMemoLoaderThread</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The undo step could not be read back from its swap file.</source>
        <translation>No se pudo leer el paso de deshacer desde su archivo de intercambio.</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
</context>
<context>
    <name>KelvPictureReader</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The picture is too large to open: %1 x %2 pixels.</source>
        <translation>La imagen es demasiado grande para abrirla: %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest is missing.</source>
        <translation>El archivo %1 está dañado e incompleto. Se ha abierto la parte de la imagen que se pudo leer; el resto falta.</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>Imagen dañada</translation>
    </message>
</context>
<context>
    <name>KelvParamMemo</name>
    <message>
        <source>Apply Filter:</source>
        <translation>Aplicar filtro: </translation>
    </message>
</context>
<context>
    <name>KelvPixelateTextLayerWidget</name>
    <message>
        <source>Text Pixelation</source>
        <translation>Rasterizar texto</translation>
    </message>
    <message>
        <source>Pixelation Options</source>
        <translation>Opciones de rasterización</translation>
    </message>
    <message>
        <source>Expand the text layer(in pixels)</source>
        <translation>Ampliar la capa de texto (en píxeles)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Expand to whole canvas</source>
        <translation>Ampliar a todo el lienzo</translation>
    </message>
    <message>
        <source>Confirm to pixelate</source>
        <translation>Rasterizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvReadImageResizeWidgetClass</name>
    <message>
        <source>Resize Image</source>
        <translation>Cambiar tamaño de imagen</translation>
    </message>
    <message>
        <source>The image exceeds the  maximum size your system supports.</source>
        <translation>La imagen supera el tamaño máximo que admite su sistema.</translation>
    </message>
    <message>
        <source>Please resize it before editing. This will not affect the
original image.</source>
        <translation>Cambie su tamaño antes de editarla. La imagen
original no se modificará.</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>Nuevo tamaño</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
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
    <name>KelvSelectionMemo</name>
    <message>
        <source>Selection Operation</source>
        <translation>Selección</translation>
    </message>
</context>
<context>
    <name>KelvSparseModifyMemo</name>
    <message>
        <source>Painting Operation</source>
        <translation>Pintura</translation>
    </message>
</context>
<context>
    <name>KelvToolBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Esta herramienta no admite capas de texto. Elija una capa de imagen en el panel de capas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support layer mask.</source>
        <translation>Esta herramienta no admite máscaras de capa.</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support selection mask.</source>
        <translation>Esta herramienta no admite máscaras de selección.</translation>
    </message>
    <message>
        <source>Apply: </source>
        <translation>Aplicado: </translation>
    </message>
    <message>
        <source>, used </source>
        <translation>, tiempo: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load preset: </source>
        <translation>No se pudo cargar el preajuste: </translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Nombre predeterminado</translation>
    </message>
    <message>
        <source>Set Preset Name</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>Please input the name for this preset.It will override other preset, if the name is same as the other&apos;s.</source>
        <translation>Introduzca un nombre para este preajuste. Si ya existe otro con el mismo nombre, se reemplazará.</translation>
    </message>
    <message>
        <source>Invalid preset name: </source>
        <translation>Nombre de preajuste no válido: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists, overwrite it?</source>
        <translation>«%1» ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Failed to save preset: </source>
        <translation>No se pudo guardar el preajuste: </translation>
    </message>
</context>
<context>
    <name>KelvToolBlockDivided</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>¡Esta herramienta no admite capas de texto!</translation>
    </message>
    <message>
        <source>Applying:</source>
        <translation>Aplicando: </translation>
    </message>
</context>
<context>
    <name>KelvToolDefogBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Esta herramienta no admite capas de texto. Elija una capa de imagen en el panel de capas.</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurBased</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>¡Esta herramienta no admite capas de texto!</translation>
    </message>
</context>
<context>
    <name>KelvToolSingleChannelFilter</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Current layer doesn&apos;t have a mask!</source>
        <translation>¡La capa actual no tiene máscara!</translation>
    </message>
</context>
<context>
    <name>KelvToolUtil</name>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
</TS>
