<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ko_KR">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>감사합니다. Kelvari의 기본 학습을 마쳤습니다!</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>다음 단축키를 기억하십시오: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;휠&lt;/font&gt; 로 &lt;font color='#aa0088'&gt;확대/축소&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;오른쪽 버튼&lt;/font&gt; 으로 이동&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+휠&lt;/font&gt; 로 &lt;font color='#aa0088'&gt;반경&lt;/font&gt; 변경 (그리기 도구)&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+휠&lt;/font&gt; 로 &lt;font color='#aa0088'&gt;경도&lt;/font&gt; 변경 (둥근 브러시)&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; 또는 &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; 로 선택 영역의 &lt;font color='#aa0088'&gt;추가&lt;/font&gt; 또는 &lt;font color='#aa0088'&gt;빼기&lt;/font&gt; 모드&lt;br&gt; F1으로 Kelvari 빠른 안내 보기.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>첫 실행 마법사.</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>Kelvari를 처음 실행하셨습니다. 몇 분만 투자해 익숙해져 보세요.</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>이미지를 여는 방법, 휠로 캔버스를 확대/축소하는 방법, 오른쪽 버튼으로 캔버스를 끄는 방법 등을 배웁니다. 다음을 눌러 계속하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Kelvari 시작하기!</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>계속하려면 이미지를 여십시오.</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>&lt;font color='#aa0088'&gt;사진 벽&lt;/font&gt; 또는 메뉴 [파일-&gt;열기]로 이미지를 엽니다.</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>메뉴 [파일-&gt;열기]를 누르거나 &lt;font color='#aa0088'&gt;사진 벽&lt;/font&gt;의 사진을 두 번 누르거나 끌어 놓으십시오. 이미지를 열면 &lt;strong&gt;다음&lt;/strong&gt; 단추가 활성화됩니다.</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>계속하려면 캔버스를 옮기십시오</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>&lt;font color='#aa0088'&gt;오른쪽 버튼&lt;/font&gt;으로 캔버스를 &lt;font color='#aa0088'&gt;끕니다&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>마우스를 캔버스 위로 옮기고 오른쪽 버튼을 누른 채 마우스를 움직이십시오. 그러면 &lt;strong&gt;다음&lt;/strong&gt; 단추가 활성화됩니다.</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>오른쪽 버튼을 누른 채
캔버스를 끌기</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>오른쪽 버튼</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>계속하려면 필터를 선택하십시오</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>항목을 눌러 필터를 활성화합니다.</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>&lt;font color='#aa0088'&gt;오른쪽 사이드바의 탭&lt;/font&gt;을 누른 다음 항목을 눌러 필터를 활성화하십시오. 탭을 누르면 &lt;strong&gt;다음&lt;/strong&gt; 단추가 활성화됩니다.</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>계속하려면 캔버스를 확대/축소하십시오</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>&lt;font color='#aa0088'&gt;마우스 휠&lt;/font&gt;로 캔버스를 &lt;font color='#aa0088'&gt;확대&lt;/font&gt;/축소합니다.</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> 마우스를 캔버스 위로 옮기고 휠을 돌리십시오. 그러면 &lt;strong&gt;다음&lt;/strong&gt; 단추가 활성화됩니다.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
</context>
</TS>