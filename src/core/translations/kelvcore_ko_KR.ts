<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionRecord</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Version mismatched, current version is: </source>
        <translation>버전이 일치하지 않습니다. 현재 버전: </translation>
    </message>
    <message>
        <source>, the version of the kba file is: </source>
        <translation>, kba 파일의 버전: </translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>제목 없는 문서</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>메모리가 부족합니다!</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>메모리가 부족합니다!</translation>
    </message>
</context>
</TS>
