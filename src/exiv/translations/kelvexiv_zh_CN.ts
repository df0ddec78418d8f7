<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvExivManager</name>
    <message>
        <location filename="../KelvExivManager.cpp" line="22"/>
        <source>Camera maker</source>
        <translation>相机制造商</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="23"/>
        <source>Camera model</source>
        <translation>相机型号</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="24"/>
        <source>Date taken</source>
        <translation>拍摄日期</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="25"/>
        <source>Exposure time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="26"/>
        <source>F-number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="27"/>
        <source>ISO speed</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="28"/>
        <source>Exposure bias</source>
        <translation>曝光补偿</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="29"/>
        <source>Focal length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="30"/>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="31"/>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
</context>
<context>
    <name>KelvExivTreeView</name>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
</TS>
