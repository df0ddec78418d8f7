<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolArrow</name>
    <message>
        <source>This tool is to move the current layer</source>
        <translation>현재 레이어를 이동하는 도구입니다</translation>
    </message>
</context>
</TS>
