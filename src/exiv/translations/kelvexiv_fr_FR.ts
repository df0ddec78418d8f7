<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvExivManager</name>
    <message>
        <location filename="../KelvExivManager.cpp" line="22"/>
        <source>Camera maker</source>
        <translation>Fabricant de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="23"/>
        <source>Camera model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="24"/>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="25"/>
        <source>Exposure time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="26"/>
        <source>F-number</source>
        <translation>Nombre d&apos;ouverture</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="27"/>
        <source>ISO speed</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="28"/>
        <source>Exposure bias</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="29"/>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="30"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location filename="../KelvExivManager.cpp" line="31"/>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
</context>
<context>
    <name>KelvExivTreeView</name>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location filename="../KelvExivTreeView.cpp" line="31"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
</TS>
