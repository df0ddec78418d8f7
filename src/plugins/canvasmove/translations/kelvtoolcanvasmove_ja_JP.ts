<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolCanvasMove</name>
    <message>
        <source>This tool is to move canvas</source>
        <translation>キャンバスを移動するツールです</translation>
    </message>
</context>
</TS>
