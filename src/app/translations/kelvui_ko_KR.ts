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
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>최근 파일 열기</translation>
    </message>
</context>
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <location filename="../standin/KelvSettingsDialog.cpp" line="6"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="8"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>여기에 현재 도구에 대한 팁이 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="10"/>
        <source>Tips</source>
        <translation>팁</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>단축키: </translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="21"/>
        <source>Tool Widget</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="392"/>
        <source>Color Effects</source>
        <translation>색상 효과</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>사진 벽</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>GPU 여유 메모리:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>캔버스 정보</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>마우스 위치</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>캔버스: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, 배율: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="72"/>
        <source>layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="99"/>
        <source>ToolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="160"/>
        <source>Batch</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="179"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>QQ 그룹에 참여하세요: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="181"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 포럼: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="182"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>마우스 &lt;font color=#ff6600&gt;휠&lt;/font&gt;로 캔버스를 &lt;font color=#ff6600&gt;확대&lt;/font&gt;하거나 축소합니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="183"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>&lt;font color=#ff6600&gt;오른쪽 버튼&lt;/font&gt;을 누른 채 캔버스를 &lt;font color=#ff6600&gt;이동&lt;/font&gt;합니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="184"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;캔버스를 더블클릭&lt;/font&gt;하면 &lt;font color=#ff6600&gt;100%로 확대&lt;/font&gt;됩니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="185"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 캔버스 더블클릭&lt;/font&gt;으로 &lt;font color=#ff6600&gt;화면에 맞춤&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="187"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>&lt;font color=#ff6600&gt;사진 벽&lt;/font&gt;에서 이미지를 끌어와 엽니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="225"/>
        <source>Tips: </source>
        <translation>팁: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Update Checker</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Current version is already the newest one!</source>
        <translation>현재 버전이 이미 최신 버전입니다!</translation>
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
        <location filename="../shell/KelvStartup.cpp" line="88"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="89"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari가 실행 중입니다. 이 파일은 Kelvari에서 여십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="176"/>
        <source>Loading style...</source>
        <translation>스타일 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="178"/>
        <source>Checking update...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="181"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>화면과 도구 불러오는 중...</translation>
    </message>
</context>
</TS>
