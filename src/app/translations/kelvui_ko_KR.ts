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
    <name>KelvBatchActionLogoWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="16"/>
        <source>Attach a Logo</source>
        <translation>로고 첨부</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="22"/>
        <source>Choose an image file:</source>
        <translation>이미지 파일 선택:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="27"/>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="44"/>
        <source>Open an image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="50"/>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>Fail to load </source>
        <translation>불러오기 실패: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>, unknown image format, please check it.</source>
        <translation> (알 수 없는 이미지 형식입니다. 확인해 주세요.)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Please select an image as logo.</source>
        <translation>로고로 사용할 이미지를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionPlacementWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="48"/>
        <source>Horizontal Position</source>
        <translation>가로 위치</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="51"/>
        <source>Right aligned</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="52"/>
        <source>Left aligned</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="53"/>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="66"/>
        <source>Center aligned</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="61"/>
        <source>Vertical Position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="63"/>
        <source>Bottom aligned</source>
        <translation>아래쪽 맞춤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="65"/>
        <source>Top aligned</source>
        <translation>위쪽 맞춤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="86"/>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="107"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="108"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionResizeWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="14"/>
        <source>Change the image sizes</source>
        <translation>이미지 크기 변경</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="19"/>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="26"/>
        <source>Fixed Scale Percent</source>
        <translation>고정 비율(%)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="27"/>
        <source>Fixed Longer Edge by Pixel</source>
        <translation>긴 변을 픽셀로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="28"/>
        <source>Fixed Shorter Edge by Pixel</source>
        <translation>짧은 변을 픽셀로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="30"/>
        <source>Fixed Width by Pixel:</source>
        <translation>너비를 픽셀로 고정:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="31"/>
        <source>Fixed Height by Pixel:</source>
        <translation>높이를 픽셀로 고정:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="33"/>
        <source>Fixed Width and Height by Pixel:</source>
        <translation>너비와 높이를 픽셀로 고정:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="37"/>
        <source>Fixed Width and Height by Scale:</source>
        <translation>너비와 높이를 비율로 고정:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="50"/>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="52"/>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="73"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="75"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionTextWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="29"/>
        <source>Add text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="35"/>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="40"/>
        <source>Input your text here!</source>
        <translation>여기에 텍스트를 입력하십시오!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="72"/>
        <source>Font:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="77"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="78"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="79"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="84"/>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="96"/>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Width by Pixel</source>
        <translation>너비를 픽셀로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Height by Pixel</source>
        <translation>높이를 픽셀로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Longer Edge</source>
        <translation>긴 변 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Shorter Edge</source>
        <translation>짧은 변 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Scale</source>
        <translation>고정 비율</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Both by Pixel</source>
        <translation>너비와 높이를 픽셀로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="58"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="167"/>
        <source>Fixed Both by Scale</source>
        <translation>너비와 높이를 비율로 고정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="72"/>
        <source>Set Actions</source>
        <translation>동작 설정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="93"/>
        <source>Step 2: Double click the action tree item to add actions.</source>
        <translation>2단계: 동작 트리 항목을 두 번 클릭하여 동작을 추가하십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="97"/>
        <source>Doubleclick to add actions</source>
        <translation>두 번 클릭하여 동작 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="107"/>
        <source>Selected Actions</source>
        <translation>선택한 동작</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="115"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="138"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="116"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="117"/>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="126"/>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="134"/>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="137"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="582"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="141"/>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="142"/>
        <source>Load From File</source>
        <translation>파일에서 불러오기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="150"/>
        <source>Adjust</source>
        <translation>조정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="151"/>
        <source>Beautify</source>
        <translation>보정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="152"/>
        <source>Color Effects</source>
        <translation>색상 효과</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="153"/>
        <source>Blur Sharpen and Noise</source>
        <translation>흐림, 선명 효과 및 노이즈</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="154"/>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="155"/>
        <source>Distortion</source>
        <translation>왜곡</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="160"/>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="361"/>
        <source>CCW 90 Degrees</source>
        <translation>시계 반대 방향으로 90도</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="362"/>
        <source>CW 90 Degrees</source>
        <translation>시계 방향으로 90도</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="363"/>
        <source>180 Degrees</source>
        <translation>180도</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="364"/>
        <source>Horizontal Flip</source>
        <translation>가로로 뒤집기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="162"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="365"/>
        <source>Vertical Flip</source>
        <translation>세로로 뒤집기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="164"/>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="169"/>
        <source>Add a Logo</source>
        <translation>로고 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="170"/>
        <source>Image Logo</source>
        <translation>이미지 로고</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="171"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="172"/>
        <source>Add a Text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="294"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="307"/>
        <source>You have to add at least one image before adding actions.</source>
        <translation>동작을 추가하기 전에 이미지를 하나 이상 추가해야 합니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="371"/>
        <source>Rotate:</source>
        <translation>회전:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="388"/>
        <source>Resize to percent :</source>
        <translation>비율로 크기 조정: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <source>Resize longer edge to :</source>
        <translation>긴 변 크기 조정: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source> pixels</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <source>Resize shorter edge to :</source>
        <translation>짧은 변 크기 조정: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source>Resize to width :</source>
        <translation>너비 조정: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source>Resize to height :</source>
        <translation>높이 조정: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel, height </source>
        <translation> 픽셀, 높이 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source> %, height </source>
        <translation> %, 높이 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="424"/>
        <source>Add a logo</source>
        <translation>로고 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="438"/>
        <source>Add a text</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="557"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="566"/>
        <source>Please at least choose one picture.</source>
        <translation>이미지를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="569"/>
        <source>Choose a Kelvari batch action file (*.kba)</source>
        <translation>Kelvari 일괄 처리 동작 파일 선택(*.kba)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <source>No any action.</source>
        <translation>동작이 없습니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="583"/>
        <source>Input or select the name to identify this action preset</source>
        <translation>이 동작 사전 설정을 구분할 이름을 입력하거나 선택하십시오</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <source>A preset name holds only letters, digits, blanks and hyphens.</source>
        <translation>사전 설정 이름에는 문자, 숫자, 공백, 하이픈만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="601"/>
        <source>Save as .kba file</source>
        <translation>.kba 파일로 저장</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="615"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="637"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="616"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos;은(는) 이미 사용 중입니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <source>Failed to save: </source>
        <translation>저장 실패: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="638"/>
        <source>Delete this action preset: </source>
        <translation>이 동작 사전 설정 삭제: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Failed to delete: </source>
        <translation>삭제 실패: </translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged or empty: it holds no action that could be read. The selected actions stay as they were.</source>
        <translation>동작 사전 설정 &quot;%1&quot;이(가) 손상되었거나 비어 있습니다. 읽을 수 있는 동작이 없습니다. 선택한 동작은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged. Only the actions before the damage could be loaded.</source>
        <translation>동작 사전 설정 &quot;%1&quot;이(가) 손상되었습니다. 손상된 부분 앞의 동작만 불러왔습니다.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be read: it is damaged or was saved by a newer version of Kelvari. The selected actions stay as they were.</source>
        <translation>동작 사전 설정 &quot;%1&quot;을(를) 읽을 수 없습니다. 손상되었거나 더 높은 버전의 Kelvari로 저장되었습니다. 선택한 동작은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be opened: it is gone or may not be read. The selected actions stay as they were.</source>
        <translation>동작 사전 설정 &quot;%1&quot;을(를) 열 수 없습니다. 없어졌거나 읽기가 허용되지 않습니다. 선택한 동작은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Kelvari Batch Actions</source>
        <translation>Kelvari 일괄 처리 동작</translation>
    </message>
</context>
<context>
    <name>KelvBatchControl</name>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="260"/>
        <source>Tool not found: </source>
        <translation>도구를 찾을 수 없음: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="265"/>
        <location filename="../batch/KelvBatchControl.cpp" line="322"/>
        <source>Apply:</source>
        <translation>적용:</translation>
    </message>
</context>
<context>
    <name>KelvBatchDialog</name>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="46"/>
        <source>Batch Processing</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="69"/>
        <source> Step 1: Select Images </source>
        <translation> 1단계: 이미지 선택 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="70"/>
        <source> Step 2: Add Actions </source>
        <translation> 2단계: 동작 추가 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="71"/>
        <source> Step 3: Set Output </source>
        <translation> 3단계: 출력 설정 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="81"/>
        <source>&lt;&lt;Back</source>
        <translation>&lt;&lt;뒤로</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="82"/>
        <source>Next&gt;&gt;</source>
        <translation>다음&gt;&gt;</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="83"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="84"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="183"/>
        <source>No Action Selected</source>
        <translation>선택한 동작 없음</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="184"/>
        <source>You haven&apos;t selected any actions, do you want to continue? Batch without any actions can only be used to convert the format, change filename, or change image quality. Press Ok to continue.</source>
        <translation>선택한 동작이 없습니다. 계속하시겠습니까? 동작 없는 일괄 처리는 형식 변환, 파일 이름 변경, 이미지 품질 변경에만 사용할 수 있습니다. 계속하려면 확인을 누르십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>No Image Selected</source>
        <translation>선택한 이미지 없음</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="225"/>
        <location filename="../batch/KelvBatchDialog.cpp" line="292"/>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source>Affected </source>
        <translation>처리됨: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source> images, used </source>
        <translation>개 이미지, 소요 시간: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="270"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="271"/>
        <source>Read/Write uses: %1 ms, processing uses: %2 ms</source>
        <translation>읽기/쓰기: %1ms, 처리: %2ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="274"/>
        <source>Not processed: </source>
        <translation>처리되지 않음: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="296"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as they could be read: </source>
        <translation>손상되어 불완전함, 읽을 수 있는 부분까지 처리함: </translation>
    </message>
</context>
<context>
    <name>KelvBatchImageStep</name>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="123"/>
        <source>Loading:</source>
        <translation>불러오는 중:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="127"/>
        <source>Loaded:</source>
        <translation>불러옴:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="130"/>
        <source>Not saved:</source>
        <translation>저장 안 됨:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Saved:</source>
        <translation>저장됨:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Failed to save:</source>
        <translation>저장 실패:</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as it could be read:</source>
        <translation>손상되어 불완전함, 읽을 수 있는 부분까지 처리함:</translation>
    </message>
</context>
<context>
    <name>KelvBatchInfoWidget</name>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="19"/>
        <source>Batch Output</source>
        <translation>일괄 처리 출력</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="25"/>
        <source>Feedback Information</source>
        <translation>진행 정보</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="39"/>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="42"/>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="68"/>
        <source>Exit Batch Mode</source>
        <translation>일괄 처리 모드 종료</translation>
    </message>
</context>
<context>
    <name>KelvBatchInputWidget</name>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="25"/>
        <source>Select Input Images</source>
        <translation>입력 이미지 선택</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="31"/>
        <source>Step 1: Select image files, the first picture will be shown on canvas.</source>
        <translation>1단계: 이미지 파일을 선택하십시오. 첫 번째 이미지가 캔버스에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="38"/>
        <source>Add Image Files</source>
        <translation>이미지 파일 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="39"/>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="115"/>
        <source>Add a Folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="40"/>
        <source>Remove Selected</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="41"/>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="110"/>
        <source>Add Images</source>
        <translation>이미지 추가</translation>
    </message>
</context>
<context>
    <name>KelvBatchOutputWidget</name>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="37"/>
        <source>Set Where to Output</source>
        <translation>출력 위치 설정</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="48"/>
        <source>Step 3: Set the output rules.</source>
        <translation>3단계: 출력 규칙을 설정하십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="50"/>
        <source>Output in the same folder</source>
        <translation>같은 폴더에 출력</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="55"/>
        <source>Add prefix to the filename</source>
        <translation>파일 이름에 접두사 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="58"/>
        <source>Add suffix to the filename</source>
        <translation>파일 이름에 접미사 추가</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="74"/>
        <source>Output to a different folder</source>
        <translation>다른 폴더에 출력</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="82"/>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="89"/>
        <source>Format and Quality</source>
        <translation>형식 및 품질</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="91"/>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="99"/>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="187"/>
        <source>Output to a folder without changing names</source>
        <translation>이름을 바꾸지 않고 폴더에 출력</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <source>You have checked to output processed images to another folder, but you haven&apos;t chosen the folder. Please click the [Browse] button in step 3 to set it.</source>
        <translation>처리한 이미지를 다른 폴더에 출력하도록 선택했지만 폴더를 선택하지 않았습니다. 3단계의 [선택] 단추를 눌러 설정하십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>The output %1 of %2 would overwrite %3. Please change the output rules in step 3.</source>
        <translation>%2의 출력 %1이(가) %3을(를) 덮어씁니다. 3단계에서 출력 규칙을 변경하십시오.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files Exist</source>
        <translation>파일이 있음</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files exist already at %1 of the %2 output paths, the first at %3.
Replace them, skip their pictures, or write the new files under numbered names?</source>
        <translation>출력 경로 %2개 중 %1개에 이미 파일이 있습니다(첫 번째: %3).
바꾸시겠습니까, 해당 그림을 건너뛰시겠습니까, 아니면 새 파일을 번호가 붙은 이름으로 쓰시겠습니까?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Numbered Names</source>
        <translation>번호 붙은 이름</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Every output file exists already and is skipped: nothing is written.</source>
        <translation>모든 출력 파일이 이미 있어 건너뜁니다. 아무것도 쓰지 않습니다.</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="82"/>
        <source>Initializing Benchmark...</source>
        <translation>벤치마크 준비 중...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <source>Benchmark Error</source>
        <translation>벤치마크 오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <source>Failed to load benchmark actions!</source>
        <translation>벤치마크 동작을 불러오지 못했습니다!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Failed to load benchmark picture!</source>
        <translation>벤치마크 이미지를 불러오지 못했습니다!</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="237"/>
        <source>Benchmark Result</source>
        <translation>벤치마크 결과</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkResultInfo</name>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Graphics card:</source>
        <translation>그래픽 카드:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Used time:%1 ms</source>
        <translation>소요 시간: %1ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="51"/>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="58"/>
        <source>%1 of %2 steps found no filter tool: the score is not comparable and was not sent.</source>
        <translation>%2단계 중 %1단계에서 필터 도구를 찾지 못했습니다. 점수를 비교할 수 없어 보내지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="102"/>
        <source>Network error</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="111"/>
        <source>Benchmark Result</source>
        <translation>벤치마크 결과</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="139"/>
        <source>Loading ranking information...</source>
        <translation>순위 정보 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="150"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="70"/>
        <source>The ranking page has been opened in your web browser.</source>
        <translation>순위 페이지를 웹 브라우저에서 열었습니다.</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="71"/>
        <source>The ranking page could not be opened in a web browser.</source>
        <translation>순위 페이지를 웹 브라우저에서 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>레이어 마스크</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="130"/>
        <source>Select Foreground Color</source>
        <translation>전경색 선택</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="136"/>
        <source>Select Background Color</source>
        <translation>배경색 선택</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="110"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Foreground Color</source>
        <translation>전경색</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="114"/>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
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
    <name>KelvHistogramWindowWidgetClass</name>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="90"/>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="92"/>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="91"/>
        <source>Bar Mode</source>
        <translation>막대형</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>광도</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> 막대형 </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> 꺾은선형 </translation>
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
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>레이어 추가</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>기본 이름</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>레이어 이름:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>레이어 크기</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>초기 내용:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>레이어의 너비와 높이는 1부터 문서 크기까지의 정수여야 합니다.</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>텍스트 레이어 래스터화</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>레이어 마스크 만들기</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>레이어 마스크 제거</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>현재 레이어를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>삭제하려면 [예], 작업을 취소하려면 [아니요]를 누르십시오</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>사본</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>새 레이어를 만들기 전에 문서를 열거나 새로 만드십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>기본 이름</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>레이어</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>혼합 모드</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>마스크</translation>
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
    <name>KelvRealProcDemo</name>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <source>Failed to load demo actions!</source>
        <translation>데모 동작을 불러오지 못했습니다!</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>No actions!</source>
        <translation>동작이 없습니다!</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="201"/>
        <source>Delete this color: </source>
        <translation>이 색 삭제: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="202"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>견본을 %1에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>여기에 현재 도구에 대한 팁이 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>Kelvari 시작 시 표시</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>닫기 (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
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
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>도구</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>견본</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>레이어 마스크 만들기</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>레이어 삭제</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>%1을(를) 불러오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation>은(는) Kelvari 문서가 아닙니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation>은(는) 더 높은 버전의 Kelvari로 저장되었습니다. 이 문서를 열려면 Kelvari를 업데이트하십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation>은(는) 올바른 kvd 파일이 아닙니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>색상 효과</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>이미지 또는 .kvd 문서 열기</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>이 파일을 다시 불러오시겠습니까? 
</translation>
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
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>QQ 그룹에 참여하세요: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 포럼: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>마우스 &lt;font color=#ff6600&gt;휠&lt;/font&gt;로 캔버스를 &lt;font color=#ff6600&gt;확대&lt;/font&gt;하거나 축소합니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>&lt;font color=#ff6600&gt;오른쪽 버튼&lt;/font&gt;을 누른 채 캔버스를 &lt;font color=#ff6600&gt;이동&lt;/font&gt;합니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;캔버스를 더블클릭&lt;/font&gt;하면 &lt;font color=#ff6600&gt;100%로 확대&lt;/font&gt;됩니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 캔버스 더블클릭&lt;/font&gt;으로 &lt;font color=#ff6600&gt;화면에 맞춤&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>&lt;font color=#ff6600&gt;사진 벽&lt;/font&gt;에서 이미지를 끌어와 엽니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>팁: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>현재 버전이 이미 최신 버전입니다!</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>이 문서가 수정되었습니다. 저장하시겠습니까? </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>일괄 처리 모드입니다. 그래도 종료하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>설정을 %1 및 %2에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>벤치마크</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>실시간 처리 데모</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>사각형 영역을 드래그한 다음 왼쪽 버튼을 두 번 클릭하십시오.
이 기능은 데모용으로만 사용할 수 있습니다.
Ctrl+Shift+Q로 데모를 종료합니다!</translation>
    </message>
</context>
<context>
    <name>KelvWebPage</name>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="10"/>
        <source>Cannot Open Page</source>
        <translation>페이지를 열 수 없음</translation>
    </message>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="11"/>
        <source>No web browser could be started to show this page. Open this address in a web browser yourself:
%1</source>
        <translation>이 페이지를 표시할 웹 브라우저를 시작할 수 없습니다. 다음 주소를 웹 브라우저에서 직접 여십시오:
%1</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>이미지 만들기</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>1분 만에 시작하기</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>설명서</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>온라인 자습서</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>시작할 때 이 대화 상자 표시</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="49"/>
        <source>Image files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari가 실행 중입니다. 이 파일은 Kelvari에서 여십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Kelvari cannot make sure that it runs only once: %1 is in the way and could not be moved. Remove it, then start Kelvari again.</source>
        <translation>Kelvari가 한 번만 실행되는지 확인할 수 없습니다: %1이(가) 방해가 되며 옮길 수 없습니다. 이를 삭제한 다음 Kelvari를 다시 시작하십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond, so the file was not opened. Wait until it responds, or end it, and open the file again.</source>
        <translation>Kelvari가 실행 중이지만 응답하지 않아 파일을 열지 않았습니다. 응답할 때까지 기다리거나 Kelvari를 종료한 후 파일을 다시 여십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond. Wait until it responds, or end it, and start Kelvari again.</source>
        <translation>Kelvari가 실행 중이지만 응답하지 않습니다. 응답할 때까지 기다리거나 Kelvari를 종료한 후 다시 시작하십시오.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>스타일 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL 확인 중...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>화면과 도구 불러오는 중...</translation>
    </message>
</context>
</TS>
