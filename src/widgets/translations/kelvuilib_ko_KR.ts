<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvHistogramWidget</name>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
</context>
<context>
    <name>KelvTitleWidget</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <source>For viewing the effect before or after the filter</source>
        <translation>필터 적용 전후의 이미지를 봅니다</translation>
    </message>
    <message>
        <source>Preview(CTRL)</source>
        <translation>미리 보기(CTRL)</translation>
    </message>
    <message>
        <source>Normalize</source>
        <translation>이전 크기로</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
</context>
<context>
    <name>KelvWidget</name>
    <message>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
</context>
</TS>
