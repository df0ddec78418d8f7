<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvHistogramWidget</name>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
</context>
<context>
    <name>KelvTitleWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <source>For viewing the effect before or after the filter</source>
        <translation>Zeigt das Bild mit oder ohne den Filter</translation>
    </message>
    <message>
        <source>Preview(CTRL)</source>
        <translation>Vorschau(STRG)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
</context>
<context>
    <name>KelvWidget</name>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
</context>
</TS>
