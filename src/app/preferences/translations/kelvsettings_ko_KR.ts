<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>언어 설정을 적용하려면 Kelvari를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>조작 설정</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>히스토그램을 실시간으로 업데이트합니다.</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>픽셀 샘플링 (5,000~1,000,000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>캔버스를 끌 때 감쇠 효과를 사용합니다.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>감쇠 계수 (0~100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>성능 설정</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>이미지 크기 제한</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>너비 제한:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>높이 제한</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>픽셀 수 제한</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 메가픽셀</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 설정</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Raw 파일을 열 때 바로 Kelvari로 불러오기</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 설정</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>조작 설정</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>성능 설정</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 설정</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI 설정</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>테마 설정</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>테마 설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(다시 시작 필요)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>UI 설정</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 시작 후 팁을 자동으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Kelvari 시작 시 환영 화면을 표시합니다.</translation>
    </message>
</context>
</TS>