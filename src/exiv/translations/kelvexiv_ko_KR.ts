<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvExivManager</name>
    <message>
        <location filename="../KelvExivManager.cpp" line="22"/>
        <source>Camera maker</source>
        <translation>카메라 제조사</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="23"/>
        <source>Camera model</source>
        <translation>카메라 모델</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="24"/>
        <source>Date taken</source>
        <translation>촬영 날짜</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="25"/>
        <source>Exposure time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="26"/>
        <source>F-number</source>
        <translation>조리개 값</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="27"/>
        <source>ISO speed</source>
        <translation>ISO 감도</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="28"/>
        <source>Exposure bias</source>
        <translation>노출 보정</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="29"/>
        <source>Focal length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="30"/>
        <source>Flash</source>
        <translation>플래시</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="31"/>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
</context>
<context>
    <name>KelvExivTreeView</name>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
</TS>
