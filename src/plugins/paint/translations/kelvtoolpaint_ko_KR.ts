<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvBlurSharpenPainter</name>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
</context>
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>디졸브</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>소프트 라이트</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>브러시:</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>경도:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>KelvBrushSelector</source>
        <translation>KelvBrushSelector</translation>
    </message>
</context>
<context>
    <name>KelvEraserPainter</name>
    <message>
        <source>Brush</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>연필</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>블록</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>KelvToolBackgroundBlurWidget</source>
        <translation>KelvToolBackgroundBlurWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoBrush</name>
    <message>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>You have activated [undo] operation, the layer will be reverted to colourful image again, and this tool will be disactivated.</source>
        <translation>[실행 취소]를 실행했으므로 레이어가 다시 컬러 이미지로 돌아가고 이 도구는 비활성화됩니다.</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundMonoWidgetClass</name>
    <message>
        <source>KelvToolBackgroundMonoWidget</source>
        <translation>KelvToolBackgroundMonoWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolBeautyBrushWidgetClass</name>
    <message>
        <source>KelvToolBeautyBrushWidget</source>
        <translation>KelvToolBeautyBrushWidget</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Blur radial:</source>
        <translation>흐림 반경:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
</context>
<context>
    <name>KelvToolBlurSharpenWidget</name>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>KelvToolBrushWidget</source>
        <translation>KelvToolBrushWidget</translation>
    </message>
</context>
<context>
    <name>KelvToolBucket</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>사이드바에서 임계값을 설정하십시오</translation>
    </message>
</context>
<context>
    <name>KelvToolBucketWidgetClass</name>
    <message>
        <source>KelvToolBucketWidget</source>
        <translation>KelvToolBucketWidget</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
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
    <name>KelvToolCloneStamp</name>
    <message>
        <source>Press Ctrl + left button to choose the source.</source>
        <translation>Ctrl + 왼쪽 버튼을 눌러 원본을 선택하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>You have to select the source (Ctrl + Left Button)!</source>
        <translation>원본을 선택해야 합니다 (Ctrl + 왼쪽 버튼)!</translation>
    </message>
</context>
<context>
    <name>KelvToolDodgeBurnWidgetClass</name>
    <message>
        <source>Shadows</source>
        <translation>어두운 영역</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>중간 영역</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>밝은 영역</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>노출:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabel</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Exif 텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidget</name>
    <message>
        <source>top left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>top center</source>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>center left</source>
        <translation>왼쪽 가운데</translation>
    </message>
    <message>
        <source>center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>center right</source>
        <translation>오른쪽 가운데</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>bottom center</source>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Exif Summary (default)</source>
        <translation>Exif 요약 (기본값)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>KelvToolExifLabelWidgetClass</name>
    <message>
        <source>Exif Text Label</source>
        <translation>Exif 텍스트 레이블</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Horizontal margin:</source>
        <translation>가로 여백:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Vertical margin:</source>
        <translation>세로 여백:</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Exif Item Selection:</source>
        <translation>Exif 항목 선택:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>지우기 </translation>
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
    <name>KelvToolGlslPaintBase</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>이 도구는 텍스트 레이어를 지원하지 않습니다!</translation>
    </message>
</context>
<context>
    <name>KelvToolGradient</name>
    <message>
        <source>Set the threshold in the sidebar</source>
        <translation>사이드바에서 임계값을 설정하십시오</translation>
    </message>
    <message>
        <source>Foreground to Background</source>
        <translation>전경색에서 배경색으로</translation>
    </message>
    <message>
        <source>Foreground to Transparent</source>
        <translation>전경색에서 투명으로</translation>
    </message>
    <message>
        <source>Black to White</source>
        <translation>검정에서 흰색으로</translation>
    </message>
    <message>
        <source>Red to Green</source>
        <translation>빨강에서 초록으로</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidget</name>
    <message>
        <source>gradient tool</source>
        <translation>gradient tool</translation>
    </message>
</context>
<context>
    <name>KelvToolGradientWidgetClass</name>
    <message>
        <source>KelvToolGradientWidget</source>
        <translation>KelvToolGradientWidget</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>방사형</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Reflected</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>다이아몬드</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>반전</translation>
    </message>
</context>
<context>
    <name>KelvToolLiquifyBrushWidgetClass</name>
    <message>
        <source>KelvToolLiquifyWidget</source>
        <translation>KelvToolLiquifyWidget</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicBrushWidgetClass</name>
    <message>
        <source>KelvToolMosaicBrushWidget</source>
        <translation>KelvToolMosaicBrushWidget</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Mosaic size:</source>
        <translation>모자이크 크기:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Shift + 휠로 브러시 반경을 변경합니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>이 도구는 텍스트 레이어를 지원하지 않습니다. 레이어 관리자에서 이미지 레이어를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvToolRedEyeWidgetClass</name>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolRepairWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
</context>
</TS>
