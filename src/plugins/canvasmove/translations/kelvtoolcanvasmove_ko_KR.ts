<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolCanvasMove</name>
    <message>
        <source>This tool is to move canvas</source>
        <translation>캔버스를 이동하는 도구입니다</translation>
    </message>
</context>
</TS>
