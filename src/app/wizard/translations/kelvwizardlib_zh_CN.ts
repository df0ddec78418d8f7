<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>谢谢，您已完成 Kelvari 的基础学习！</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>请记住这些快捷键： &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;滚轮&lt;/font&gt; &lt;font color='#aa0088'&gt;缩放&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;右键&lt;/font&gt; 移动&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+滚轮&lt;/font&gt; 改变绘画工具的&lt;font color='#aa0088'&gt;半径&lt;/font&gt; &lt;br&gt; &lt;font color='#aa0088'&gt;Alt+滚轮&lt;/font&gt; 改变圆形画笔的&lt;font color='#aa0088'&gt;硬度&lt;/font&gt; &lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; 或 &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; 可激活选区的&lt;font color='#aa0088'&gt;添加&lt;/font&gt;或&lt;font color='#aa0088'&gt;减去&lt;/font&gt;模式&lt;br&gt; F1 查看 Kelvari 快速指南。</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>首次运行向导。</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>这是您第一次运行 Kelvari，请花几分钟熟悉一下。</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>按照这些步骤，您将学会如何打开图像、用滚轮放大或缩小画布、用右键拖动画布等。请点击下一步继续。</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Kelvari 入门！</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>打开一幅图像以继续。</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>使用&lt;font color='#aa0088'&gt;图片墙&lt;/font&gt;或菜单 [文件-&gt;打开] 打开图像。</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>点击菜单 [文件-&gt;打开]，或在&lt;font color='#aa0088'&gt;图片墙&lt;/font&gt;上双击或拖动图片来打开图像。打开图像后，&lt;strong&gt;下一步&lt;/strong&gt;按钮将可用。</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>移动画布以继续</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>使用&lt;font color='#aa0088'&gt;右键&lt;/font&gt;来&lt;font color='#aa0088'&gt;拖动&lt;/font&gt;画布</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>将鼠标移到画布上，按住右键并移动鼠标。用右键拖动画布后，&lt;strong&gt;下一步&lt;/strong&gt;按钮将可用。</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>按住右键
拖动画布</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>选择滤镜以继续</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>点击一个项目以激活滤镜。</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>点击&lt;font color='#aa0088'&gt;右侧边栏的标签&lt;/font&gt;，然后点击一个项目以激活滤镜。点击侧边栏的标签后，&lt;strong&gt;下一步&lt;/strong&gt;按钮将可用。</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>放大或缩小画布以继续</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>使用&lt;font color='#aa0088'&gt;鼠标滚轮&lt;/font&gt;来&lt;font color='#aa0088'&gt;放大&lt;/font&gt;或缩小画布。</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> 将鼠标移到画布上并滚动滚轮。滚动后，&lt;strong&gt;下一步&lt;/strong&gt;按钮将可用。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
</context>
</TS>