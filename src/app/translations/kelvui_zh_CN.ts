<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari 由 Norvast Technology Co., Ltd. 开发。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. 保留所有权利。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>产品版本：</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>您的系统有 NVIDIA 显卡，但未启用。请在 NVIDIA 控制面板中设置 Kelvari 使用 NVIDIA 显卡以获得更好的性能。参见在线帮助：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>您的系统有 AMD/ATI 显卡，但未启用。请启用它以获得更好的性能。参见在线帮助：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari 需要 OpenGL 2.0 或更高版本，您的系统不支持。</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari 需要 OpenGL 着色语言 1.2 或更高版本，您的版本是 </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>崩溃报告</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>很抱歉</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari 遇到问题并已崩溃。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>为帮助我们诊断并修复问题，您可以向我们发送崩溃报告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>您可以在此添加说明。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>单击“确定”提交此崩溃报告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>打开最近的文件</translation>
    </message>
</context>
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <location filename="../standin/KelvSettingsDialog.cpp" line="6"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="8"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Kelvari 会在这里显示当前工具的提示。</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="10"/>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>快捷键: </translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="21"/>
        <source>Tool Widget</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="392"/>
        <source>Color Effects</source>
        <translation>色彩特效</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>未命名文档</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>图片墙</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>可用显存:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>画布信息</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>鼠标位置</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>画布: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, 缩放: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="72"/>
        <source>layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="99"/>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="160"/>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="179"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>欢迎加入QQ群: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="181"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 论坛: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="182"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>鼠标&lt;font color=#ff6600&gt;滚轮&lt;/font&gt;可&lt;font color=#ff6600&gt;放大&lt;/font&gt;或缩小画布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="183"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>按住&lt;font color=#ff6600&gt;鼠标右键&lt;/font&gt;可&lt;font color=#ff6600&gt;移动&lt;/font&gt;画布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="184"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;双击画布&lt;/font&gt;可&lt;font color=#ff6600&gt;缩放到 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="185"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 双击画布&lt;/font&gt;可&lt;font color=#ff6600&gt;适应屏幕&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="187"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>从&lt;font color=#ff6600&gt;图片墙&lt;/font&gt;拖动图片即可打开。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="225"/>
        <source>Tips: </source>
        <translation>提示: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Update Checker</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Current version is already the newest one!</source>
        <translation>当前版本已经是最新版本！</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="89"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari 正在运行，请在 Kelvari 中打开此文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="176"/>
        <source>Loading style...</source>
        <translation>正在加载样式...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="178"/>
        <source>Checking update...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="181"/>
        <source>Checking OpenGL availability...</source>
        <translation>正在检查 OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>正在加载界面和工具...</translation>
    </message>
</context>
</TS>
