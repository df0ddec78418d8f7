<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvChannelInvert</name>
    <message>
        <source>Invert the Mask</source>
        <translation>Invertir la máscara</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurves</name>
    <message>
        <source>Apply curves to mask</source>
        <translation>Aplicar curvas a la máscara</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevels</name>
    <message>
        <source>Apply levels to mask</source>
        <translation>Aplicar niveles a la máscara</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Configuración de curvas</translation>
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
    <name>KelvChannelLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Configuración de niveles</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Ajuste preestablecido:</translation>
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
    <name>KelvChannelLevelsWidget</name>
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
        <source>An integer between %1 and %2 is required.
Closest value is inserted.</source>
        <translation>Se requiere un número entero entre %1 y %2.
Se ha insertado el valor más cercano.</translation>
    </message>
</context>
</TS>
