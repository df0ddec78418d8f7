<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolType</name>
    <message>
        <source>Text tool</source>
        <translation>文字工具</translation>
    </message>
</context>
<context>
    <name>KelvToolTypeWidgetClass</name>
    <message>
        <source>Type Settings</source>
        <translation>文字設定</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型:</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
