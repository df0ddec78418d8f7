<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>표시 중...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>전경 개체를 표시하십시오.</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>배경 영역을 표시하십시오.</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>표시 완료</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>알파 추출 중...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>알파 추출 완료</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>초기화 중...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>초기화 완료.</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z로 마지막 점 삭제/복구, 두 번 클릭하여 경로 닫기</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>다각형 올가미 창</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>제어점:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>빠르게 선택 영역을 만드는 도구입니다</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>이 픽셀 형식의 레이어에서는 배경을 삭제할 수 없습니다. 레이어는 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>추출 도구</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>1단계: 전경/배경 표시</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>전경 표시</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>배경 표시</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>2단계: 경계 수정</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>경계 표시</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>표시 지우기</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>알파 추출</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>펜 설정</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>표시 반경: </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>민감도: </translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>보기 설정</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>사용자 표시 보기</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>이미지 보기</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>매트 보기</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>알파 보기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>초기화 중...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>색상 범위</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>허용치:</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>교차</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>페더:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
</TS>
