<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolArrow</name>
    <message>
        <source>This tool is to move the current layer</source>
        <translation>此工具用於移動目前圖層</translation>
    </message>
</context>
</TS>
