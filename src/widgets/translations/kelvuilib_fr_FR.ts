<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvHistogramWidget</name>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
</context>
<context>
    <name>KelvTitleWidget</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <source>For viewing the effect before or after the filter</source>
        <translation>Pour voir l&apos;image avant ou après le filtre</translation>
    </message>
    <message>
        <source>Preview(CTRL)</source>
        <translation>Aperçu(CTRL)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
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
