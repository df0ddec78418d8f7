<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolBackgroundBlur</name>
    <message>
        <source>BackGourd Blur style</source>
        <translation>Desenfoque de fondo</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>Background Blur Settings</source>
        <translation>Ajustes del desenfoque de fondo</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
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
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Desenfocar una vez</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoise</name>
    <message>
        <source>Color Denoising</source>
        <translation>Reducción de ruido de color</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidgetClass</name>
    <message>
        <source>Color Denoise Settings</source>
        <translation>Ajustes de reducción de ruido de color</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolDefog</name>
    <message>
        <source>Advanced Defog</source>
        <translation>Eliminación avanzada de neblina</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>Esta herramienta no admite capas de texto; elija una capa de imagen en el administrador de capas.</translation>
    </message>
</context>
<context>
    <name>KelvToolDefogWidgetClass</name>
    <message>
        <source>Defog Settings</source>
        <translation>Ajustes de eliminación de neblina</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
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
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>Ajustes de desenfoque gaussiano</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>Paso alto</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>Ajustes de paso alto</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReduction</name>
    <message>
        <source>Remove isolated noise points (especially useful for RAW picture denoising)</source>
        <translation>Eliminar puntos de ruido aislados (especialmente útil para reducir el ruido de imágenes RAW)</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReductionWidgetClass</name>
    <message>
        <source>KelvToolIsolatedNoiseReductionWidget</source>
        <translation>KelvToolIsolatedNoiseReductionWidget</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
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
    <name>KelvToolMovie</name>
    <message>
        <source>Moive style</source>
        <translation>Estilo cinematográfico</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidgetClass</name>
    <message>
        <source>Movie Settings</source>
        <translation>Ajustes del estilo cinematográfico</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>cold blue</source>
        <translation>Azul frío</translation>
    </message>
    <message>
        <source>cold green</source>
        <translation>Verde frío</translation>
    </message>
    <message>
        <source>warm yellow</source>
        <translation>Amarillo cálido</translation>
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
    <name>KelvToolRPF</name>
    <message>
        <source>Remove Purple Fringing</source>
        <translation>Eliminar franjas púrpuras</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidgetClass</name>
    <message>
        <source>RPF Settings</source>
        <translation>Ajustes de eliminación de franjas púrpuras</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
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
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Enfocar una vez</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocus</name>
    <message>
        <source>Soft Focus style</source>
        <translation>Estilo de enfoque suave</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidgetClass</name>
    <message>
        <source>Soft Focus Settings</source>
        <translation>Ajustes de enfoque suave</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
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
    <name>KelvToolSoftenSkin</name>
    <message>
        <source>Soften Skin, first find a suitable radius, then adjust the strength</source>
        <translation>Suavizar la piel: primero busque un radio adecuado y después ajuste la intensidad</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidgetClass</name>
    <message>
        <source>SoftenSkin Settings</source>
        <translation>Ajustes de suavizado de piel</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>Whiten:</source>
        <translation>Blanquear:</translation>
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
    <name>KelvToolTS</name>
    <message>
        <source>Tilt-shift lens style</source>
        <translation>Efecto tilt-shift</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidget</name>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidgetClass</name>
    <message>
        <source>TS Lens Settings</source>
        <translation>Ajustes de tilt-shift</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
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
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>Máscara de enfoque</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>Ajustes de máscara de enfoque</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>niveles</translation>
    </message>
</context>
</TS>
