<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PlainTool</name>
    <message>
        <source>Plain Tool</source>
        <translation>Einfaches Werkzeug</translation>
    </message>
</context>
</TS>
