<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>解析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>版本不符，目前版本為：</translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>，kba 檔案的版本為：</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>未命名文件</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>記憶體不足！</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>記憶體不足！</translation>
    </message>
</context>
</TS>
