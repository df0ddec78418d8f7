<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>バージョンが一致しません。現在のバージョン: </translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>、kba ファイルのバージョン: </translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>無題のドキュメント</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>メモリが不足しています！</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>メモリが不足しています！</translation>
    </message>
</context>
</TS>
