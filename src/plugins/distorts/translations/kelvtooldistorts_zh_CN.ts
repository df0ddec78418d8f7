<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>镜头畸变校正</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>镜头设置</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>移除扭曲</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>对图像添加位移</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>位移设置</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>折回</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>重复边缘</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>极坐标转直角坐标</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>透视畸变调整</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>透视设置</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>垂直透视</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>水平透视</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>挤压变形</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>挤压设置</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>直角坐标转极坐标</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>波纹扭曲</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>波纹设置</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>折射</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>衰减</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>波纹中心</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>球面化扭曲</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>球面化设置</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>仅水平</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>仅垂直</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>旋转扭曲</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>旋转设置</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>波浪扭曲</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>波浪设置</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>折射</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>玻璃扭曲</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>磨砂</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>圆形</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>玻璃设置</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>表面形状</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>粗糙度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>折射</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolFlood</name>
    <message>
        <source>Flood effect</source>
        <translation>洪水效果</translation>
    </message>
</context>
<context>
    <name>KelvToolFloodWidgetClass</name>
    <message>
        <source>Flood Settings</source>
        <translation>洪水设置</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>扩散</translation>
    </message>
    <message>
        <source>Diffuse Quality</source>
        <translation>扩散质量</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindrops</name>
    <message>
        <source>Add rain drops</source>
        <translation>添加雨滴</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindropsWidgetClass</name>
    <message>
        <source>Raindrops Settings</source>
        <translation>雨滴设置</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>水量</translation>
    </message>
    <message>
        <source>Size Spread</source>
        <translation>大小分布</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>折射</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolShear</name>
    <message>
        <source>Shear distortion</source>
        <translation>切变扭曲</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>切变</translation>
    </message>
    <message>
        <source>The shear step was not used: %1.</source>
        <translation>未使用切变步骤：%1。</translation>
    </message>
    <message>
        <source>the stored shear curve is cut short</source>
        <translation>保存的切变曲线不完整</translation>
    </message>
    <message>
        <source>the stored shear curve has %1 key points out of order or out of range</source>
        <translation>保存的切变曲线有 %1 个关键点顺序错误或超出范围</translation>
    </message>
    <message>
        <source>the stored shear table holds a value out of range</source>
        <translation>保存的切变表含有超出范围的值</translation>
    </message>
</context>
<context>
    <name>KelvToolShearWidgetClass</name>
    <message>
        <source>Shear Settings</source>
        <translation>切变设置</translation>
    </message>
    <message>
        <source>Undefined Areas:</source>
        <translation>未定义区域:</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>折回</translation>
    </message>
    <message>
        <source>Repeat Edge Pixels</source>
        <translation>重复边缘像素</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarks</name>
    <message>
        <source>Add Water Marks</source>
        <translation>添加水渍</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarksWidgetClass</name>
    <message>
        <source>Watermarks Settings</source>
        <translation>水渍设置</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>水量</translation>
    </message>
    <message>
        <source>Chaos</source>
        <translation>混乱度</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>折射</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>光照</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
