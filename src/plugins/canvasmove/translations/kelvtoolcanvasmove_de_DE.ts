<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvToolCanvasMove</name>
    <message>
        <source>This tool is to move canvas</source>
        <translation>Mit diesem Werkzeug verschieben Sie die Arbeitsfläche</translation>
    </message>
</context>
</TS>
