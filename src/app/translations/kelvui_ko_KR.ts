<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari는 Norvast Technology Co., Ltd.에서 개발했습니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>제품 버전:</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>시스템에 NVIDIA GPU가 있지만 사용되지 않고 있습니다. 더 나은 성능을 위해 NVIDIA 제어판에서 Kelvari가 NVIDIA GPU를 사용하도록 설정하십시오. 온라인 도움말: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>시스템에 AMD/ATI GPU가 있지만 사용되지 않고 있습니다. 더 나은 성능을 위해 활성화하십시오. 온라인 도움말: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari에는 OpenGL 2.0 이상이 필요하지만 시스템에서 지원하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari에는 OpenGL 셰이딩 언어 1.2 이상이 필요합니다. 현재 버전: </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>충돌 보고서</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>죄송합니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari에 문제가 발생하여 종료되었습니다. </translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>문제를 진단하고 해결할 수 있도록 충돌 보고서를 보내실 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>여기에 의견을 추가할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>이 충돌 보고서를 보내려면 &quot;확인&quot;을 클릭하십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUI.cpp" line="178"/>
        <source>Untitled Document</source>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="200"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="279"/>
        <source>layer</source>
        <translation>레이어</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="78"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="79"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari가 실행 중입니다. 이 파일은 Kelvari에서 여십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="177"/>
        <source>Loading style...</source>
        <translation>스타일 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="179"/>
        <source>Checking update...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="182"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>화면과 도구 불러오는 중...</translation>
    </message>
</context>
</TS>
