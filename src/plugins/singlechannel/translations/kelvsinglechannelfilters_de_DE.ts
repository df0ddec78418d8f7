<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvChannelInvert</name>
    <message>
        <source>Invert the Mask</source>
        <translation>Maske umkehren</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurves</name>
    <message>
        <source>Apply curves to mask</source>
        <translation>Gradationskurven auf die Maske anwenden</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevels</name>
    <message>
        <source>Apply levels to mask</source>
        <translation>Tonwertkorrektur auf die Maske anwenden</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Einstellungen der Gradationskurven</translation>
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
<context>
    <name>KelvChannelLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Einstellungen der Tonwertkorrektur</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Eingangswerte:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Ausgangswerte:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>An integer between %1 and %2 is required.
Closest value is inserted.</source>
        <translation>Eine ganze Zahl zwischen %1 und %2 ist erforderlich.
Der nächstliegende Wert wurde eingesetzt.</translation>
    </message>
</context>
</TS>
