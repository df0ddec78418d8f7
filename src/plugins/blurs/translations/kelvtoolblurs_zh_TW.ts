<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolAddNoise</name>
    <message>
        <source>Add gaussian or white noise to a layer</source>
        <translation>為圖層加入高斯雜訊或白雜訊</translation>
    </message>
</context>
<context>
    <name>KelvToolAddNoiseWidgetClass</name>
    <message>
        <source>Add Noise Settings</source>
        <translation>增加雜訊設定</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>分佈</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均分佈</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>高斯分佈</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>單色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>擴散</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>擴散設定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>變亮</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>浮雕效果</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>浮雕效果設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolKNN</name>
    <message>
        <source>Apply K-Nearet Neibors denoisng</source>
        <translation>套用 K 近鄰 (KNN) 降噪</translation>
    </message>
</context>
<context>
    <name>KelvToolKNNWidgetClass</name>
    <message>
        <source>KNN Settings</source>
        <translation>KNN 設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoise</name>
    <message>
        <source>Luminance Denoising</source>
        <translation>亮度降噪</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidgetClass</name>
    <message>
        <source>Luminance Denoise Settings</source>
        <translation>亮度降噪設定</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>半徑:</translation>
    </message>
    <message>
        <source>Edge Tolerance:</source>
        <translation>邊緣容許度:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolMedian</name>
    <message>
        <source>Median filter</source>
        <translation>中間值</translation>
    </message>
</context>
<context>
    <name>KelvToolMedianWidgetClass</name>
    <message>
        <source>Median Settings</source>
        <translation>中間值設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>馬賽克</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>馬賽克設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>動態模糊</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>動態模糊設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolNLM</name>
    <message>
        <source>Apply Non-Local Mean denoisng</source>
        <translation>套用非局部均值 (NLM) 降噪</translation>
    </message>
</context>
<context>
    <name>KelvToolNLMWidgetClass</name>
    <message>
        <source>NLM Settings</source>
        <translation>NLM 設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPainting</name>
    <message>
        <source>Oil Painting style</source>
        <translation>油畫風格</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintingWidgetClass</name>
    <message>
        <source>Oil Painting Settings</source>
        <translation>油畫設定</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>取樣</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>等級 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>等級 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>等級 3</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>經典相框</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>經典相框設定</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>邊框寬度</translation>
    </message>
    <message>
        <source>Inner Edge</source>
        <translation>內邊緣</translation>
    </message>
    <message>
        <source>Outer Edge</source>
        <translation>外邊緣</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Inner Edge Color</source>
        <translation>內邊緣顏色</translation>
    </message>
    <message>
        <source>Outer Edge Color</source>
        <translation>外邊緣顏色</translation>
    </message>
    <message>
        <source>Stereoeffect</source>
        <translation>立體效果</translation>
    </message>
    <message>
        <source>Light Angle</source>
        <translation>光照角度</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>縮放模糊/旋轉模糊，拖曳框中的圖形可移動模糊中心</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>放射狀模糊設定</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>數量:</translation>
    </message>
    <message>
        <source>Blur method:</source>
        <translation>模糊方法:</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>迴轉</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草圖</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Blur center</source>
        <translation>模糊中心</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>邊緣偵測</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>彩色玻璃</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>彩色玻璃設定</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>單元格大小</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>邊框粗細</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>表面模糊</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>表面模糊設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>紋理相框</translation>
    </message>
    <message>
        <source>The frame texture of %1 x %2 pixels is too large.</source>
        <translation>%1 x %2 像素的相框紋理過大。</translation>
    </message>
    <message>
        <source>The frame texture is not a picture.</source>
        <translation>相框紋理不是圖片。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>紋理相框</translation>
    </message>
    <message>
        <source>Borders:</source>
        <translation>邊框:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Riht:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>標籤頁 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>標籤頁 2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
