<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolClip</name>
    <message>
        <source>Double click to apply</source>
        <translation>Zum Anwenden doppelklicken</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No region selected, or the region is too small.</source>
        <translation>Kein Bereich ausgewählt, oder der Bereich ist zu klein.</translation>
    </message>
</context>
<context>
    <name>KelvToolClipWidgetClass</name>
    <message>
        <source>KelvToolClipWidget</source>
        <translation>KelvToolClipWidget</translation>
    </message>
    <message>
        <source>Proportion:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Golden X</source>
        <translation>Goldener Schnitt X</translation>
    </message>
    <message>
        <source>Golden Y</source>
        <translation>Goldener Schnitt Y</translation>
    </message>
</context>
</TS>
