<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvExivManager</name>
    <message>
        <location filename="../KelvExivManager.cpp" line="22"/>
        <source>Camera maker</source>
        <translation>カメラ メーカー</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="23"/>
        <source>Camera model</source>
        <translation>カメラ モデル</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="24"/>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="25"/>
        <source>Exposure time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="26"/>
        <source>F-number</source>
        <translation>F 値</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="27"/>
        <source>ISO speed</source>
        <translation>ISO 感度</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="28"/>
        <source>Exposure bias</source>
        <translation>露出補正</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="29"/>
        <source>Focal length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="30"/>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="31"/>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
</context>
<context>
    <name>KelvExivTreeView</name>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
</TS>
