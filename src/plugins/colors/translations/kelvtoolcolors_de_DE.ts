<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Helligkeits- und Kontrastanpassung</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Einstellungen für Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
