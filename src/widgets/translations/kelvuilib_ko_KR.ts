<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvHistogramWidget</name>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
</context>
<context>
    <name>KelvTitleWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For viewing the effect before or after the filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview(CTRL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KelvWidget</name>
    <message>
        <source>Kelvari</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
