<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolRotate</name>
    <message>
        <source>Do you want to apply the rotation?</source>
        <translation>Möchten Sie die Drehung anwenden?</translation>
    </message>
</context>
<context>
    <name>KelvToolTransform</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This tool doesn't support text layer, please choose an image layer on the layer manager.</source>
        <translation>Dieses Werkzeug unterstützt keine Textebenen, bitte wählen Sie in der Ebenenverwaltung eine Bildebene.</translation>
    </message>
    <message>
        <source>Transformed out of canvas</source>
        <translation>Außerhalb der Arbeitsfläche transformiert</translation>
    </message>
    <message>
        <source>Do you want to apply the transformation?</source>
        <translation>Möchten Sie die Transformation anwenden?</translation>
    </message>
</context>
<context>
    <name>KelvTransformSupport</name>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Press Yes to apply, or No to cancel this operation</source>
        <translation>Klicken Sie auf Ja zum Anwenden oder auf Nein, um den Vorgang abzubrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolRotateWidgetClass</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvToolTransformWidgetClass</name>
    <message>
        <source>KelvToolTransformWidget</source>
        <translation>KelvToolTransformWidget</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
