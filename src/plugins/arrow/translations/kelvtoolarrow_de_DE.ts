<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolArrow</name>
    <message>
        <source>This tool is to move the current layer</source>
        <translation>Mit diesem Werkzeug verschieben Sie die aktuelle Ebene</translation>
    </message>
</context>
</TS>
