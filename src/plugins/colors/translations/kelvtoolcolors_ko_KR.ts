<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>밝기 및 대비 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>밝기/대비 설정</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
