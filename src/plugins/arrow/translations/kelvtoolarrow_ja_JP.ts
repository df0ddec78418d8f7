<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolArrow</name>
    <message>
        <source>This tool is to move the current layer</source>
        <translation>現在のレイヤーを移動するツールです</translation>
    </message>
</context>
</TS>
