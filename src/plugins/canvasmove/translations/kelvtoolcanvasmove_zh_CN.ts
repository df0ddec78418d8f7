<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvToolCanvasMove</name>
    <message>
        <source>This tool is to move canvas</source>
        <translation>此工具用于移动画布</translation>
    </message>
</context>
</TS>
