<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Desenfocar una vez</translation>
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
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Enfocar una vez</translation>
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
