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
    <name>KelvBatchActionLogoWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="16"/>
        <source>Attach a Logo</source>
        <translation>附加徽标</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="22"/>
        <source>Choose an image file:</source>
        <translation>选择图像文件：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="27"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="44"/>
        <source>Open an image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="50"/>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>Fail to load </source>
        <translation>无法加载 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>, unknown image format, please check it.</source>
        <translation>，图像格式未知，请检查。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Please select an image as logo.</source>
        <translation>请选择一幅图像作为徽标。</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionPlacementWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="48"/>
        <source>Horizontal Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="51"/>
        <source>Right aligned</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="52"/>
        <source>Left aligned</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="53"/>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="66"/>
        <source>Center aligned</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="61"/>
        <source>Vertical Position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="63"/>
        <source>Bottom aligned</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="65"/>
        <source>Top aligned</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="86"/>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="107"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="108"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionResizeWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="14"/>
        <source>Change the image sizes</source>
        <translation>更改图像尺寸</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="19"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="26"/>
        <source>Fixed Scale Percent</source>
        <translation>按固定百分比</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="27"/>
        <source>Fixed Longer Edge by Pixel</source>
        <translation>固定长边（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="28"/>
        <source>Fixed Shorter Edge by Pixel</source>
        <translation>固定短边（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="30"/>
        <source>Fixed Width by Pixel:</source>
        <translation>固定宽度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="31"/>
        <source>Fixed Height by Pixel:</source>
        <translation>固定高度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="33"/>
        <source>Fixed Width and Height by Pixel:</source>
        <translation>固定宽度和高度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="37"/>
        <source>Fixed Width and Height by Scale:</source>
        <translation>固定宽度和高度（比例）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="50"/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="52"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="73"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="75"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionTextWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="29"/>
        <source>Add text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="35"/>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="40"/>
        <source>Input your text here!</source>
        <translation>在此输入文字！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="72"/>
        <source>Font:</source>
        <translation>字体:</translation>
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
        <translation>大小:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="96"/>
        <source>Color:</source>
        <translation>颜色:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Width by Pixel</source>
        <translation>固定宽度（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Height by Pixel</source>
        <translation>固定高度（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Longer Edge</source>
        <translation>固定长边</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Shorter Edge</source>
        <translation>固定短边</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Scale</source>
        <translation>固定比例</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Both by Pixel</source>
        <translation>固定宽高（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="58"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="167"/>
        <source>Fixed Both by Scale</source>
        <translation>固定宽高（比例）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="72"/>
        <source>Set Actions</source>
        <translation>设置动作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="93"/>
        <source>Step 2: Double click the action tree item to add actions.</source>
        <translation>第 2 步：双击动作树中的项目以添加动作。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="97"/>
        <source>Doubleclick to add actions</source>
        <translation>双击以添加动作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="107"/>
        <source>Selected Actions</source>
        <translation>已选动作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="115"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="138"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="116"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="117"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="126"/>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="134"/>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="137"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="582"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="141"/>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="142"/>
        <source>Load From File</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="150"/>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="151"/>
        <source>Beautify</source>
        <translation>美化</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="152"/>
        <source>Color Effects</source>
        <translation>色彩特效</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="153"/>
        <source>Blur Sharpen and Noise</source>
        <translation>模糊、锐化和杂色</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="154"/>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="155"/>
        <source>Distortion</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="160"/>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="361"/>
        <source>CCW 90 Degrees</source>
        <translation>逆时针 90 度</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="362"/>
        <source>CW 90 Degrees</source>
        <translation>顺时针 90 度</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="363"/>
        <source>180 Degrees</source>
        <translation>180 度</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="364"/>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="162"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="365"/>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="164"/>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="169"/>
        <source>Add a Logo</source>
        <translation>添加徽标</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="170"/>
        <source>Image Logo</source>
        <translation>图像徽标</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="171"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="172"/>
        <source>Add a Text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Parsing error for file %1</source>
        <translation>解析文件 %1 时出错</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="294"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="307"/>
        <source>You have to add at least one image before adding actions.</source>
        <translation>添加动作之前，必须至少添加一幅图像。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="371"/>
        <source>Rotate:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="388"/>
        <source>Resize to percent :</source>
        <translation>按百分比调整大小：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <source>Resize longer edge to :</source>
        <translation>长边调整为：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source> pixels</source>
        <translation> 像素</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <source>Resize shorter edge to :</source>
        <translation>短边调整为：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source>Resize to width :</source>
        <translation>宽度调整为：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source>Resize to height :</source>
        <translation>高度调整为：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel, height </source>
        <translation> 像素，高度 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel</source>
        <translation> 像素</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source> %, height </source>
        <translation> %，高度 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="424"/>
        <source>Add a logo</source>
        <translation>添加徽标</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="438"/>
        <source>Add a text</source>
        <translation>添加文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="557"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="566"/>
        <source>Please at least choose one picture.</source>
        <translation>请至少选择一幅图像。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="569"/>
        <source>Choose a Kelvari batch action file (*.kba)</source>
        <translation>选择 Kelvari 批处理动作文件 (*.kba)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <source>No any action.</source>
        <translation>没有任何动作。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="583"/>
        <source>Input or select the name to identify this action preset</source>
        <translation>输入或选择用于标识此动作预设的名称</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <source>A preset name holds only letters, digits, blanks and hyphens.</source>
        <translation>预设名称只能包含字母、数字、空格和连字符。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="601"/>
        <source>Save as .kba file</source>
        <translation>另存为 .kba 文件</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="615"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="637"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="616"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; 已被使用，是否覆盖？</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <source>Failed to save: </source>
        <translation>保存失败：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="638"/>
        <source>Delete this action preset: </source>
        <translation>删除此动作预设：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Failed to delete: </source>
        <translation>删除失败：</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged or empty: it holds no action that could be read. The selected actions stay as they were.</source>
        <translation>动作预设“%1”已损坏或为空：其中没有可读取的动作。已选动作保持不变。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged. Only the actions before the damage could be loaded.</source>
        <translation>动作预设“%1”已损坏。只载入了损坏处之前的动作。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be read: it is damaged or was saved by a newer version of Kelvari. The selected actions stay as they were.</source>
        <translation>无法读取动作预设“%1”：它已损坏，或由更高版本的 Kelvari 保存。已选动作保持不变。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be opened: it is gone or may not be read. The selected actions stay as they were.</source>
        <translation>无法打开动作预设“%1”：它已不存在或不允许读取。已选动作保持不变。</translation>
    </message>
    <message>
        <source>Kelvari Batch Actions</source>
        <translation>Kelvari 批处理动作</translation>
    </message>
</context>
<context>
    <name>KelvBatchControl</name>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="260"/>
        <source>Tool not found: </source>
        <translation>未找到工具：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="265"/>
        <location filename="../batch/KelvBatchControl.cpp" line="322"/>
        <source>Apply:</source>
        <translation>应用：</translation>
    </message>
</context>
<context>
    <name>KelvBatchDialog</name>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="46"/>
        <source>Batch Processing</source>
        <translation>批处理</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="69"/>
        <source> Step 1: Select Images </source>
        <translation> 第 1 步：选择图像 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="70"/>
        <source> Step 2: Add Actions </source>
        <translation> 第 2 步：添加动作 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="71"/>
        <source> Step 3: Set Output </source>
        <translation> 第 3 步：设置输出 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="81"/>
        <source>&lt;&lt;Back</source>
        <translation>&lt;&lt;上一步</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="82"/>
        <source>Next&gt;&gt;</source>
        <translation>下一步&gt;&gt;</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="83"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="84"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="183"/>
        <source>No Action Selected</source>
        <translation>未选择动作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="184"/>
        <source>You haven&apos;t selected any actions, do you want to continue? Batch without any actions can only be used to convert the format, change filename, or change image quality. Press Ok to continue.</source>
        <translation>您尚未选择任何动作，是否继续？没有动作的批处理只能用于转换格式、更改文件名或更改图像品质。按“确定”继续。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>No Image Selected</source>
        <translation>未选择图像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="225"/>
        <location filename="../batch/KelvBatchDialog.cpp" line="292"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source>Affected </source>
        <translation>已处理 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source> images, used </source>
        <translation> 幅图像，用时 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="270"/>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="271"/>
        <source>Read/Write uses: %1 ms, processing uses: %2 ms</source>
        <translation>读写用时：%1 毫秒，处理用时：%2 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="274"/>
        <source>Not processed: </source>
        <translation>未处理：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="296"/>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as they could be read: </source>
        <translation>已损坏且不完整，已处理能够读取的部分：</translation>
    </message>
</context>
<context>
    <name>KelvBatchImageStep</name>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="123"/>
        <source>Loading:</source>
        <translation>正在加载：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="127"/>
        <source>Loaded:</source>
        <translation>已加载：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="130"/>
        <source>Not saved:</source>
        <translation>未保存：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Saved:</source>
        <translation>已保存：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Failed to save:</source>
        <translation>保存失败：</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as it could be read:</source>
        <translation>已损坏且不完整，已处理能够读取的部分：</translation>
    </message>
</context>
<context>
    <name>KelvBatchInfoWidget</name>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="19"/>
        <source>Batch Output</source>
        <translation>批处理输出</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="25"/>
        <source>Feedback Information</source>
        <translation>反馈信息</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="39"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="42"/>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="68"/>
        <source>Exit Batch Mode</source>
        <translation>退出批处理模式</translation>
    </message>
</context>
<context>
    <name>KelvBatchInputWidget</name>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="25"/>
        <source>Select Input Images</source>
        <translation>选择输入图像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="31"/>
        <source>Step 1: Select image files, the first picture will be shown on canvas.</source>
        <translation>第 1 步：选择图像文件，第一幅图像将显示在画布上。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="38"/>
        <source>Add Image Files</source>
        <translation>添加图像文件</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="39"/>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="115"/>
        <source>Add a Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="40"/>
        <source>Remove Selected</source>
        <translation>移除所选</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="41"/>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="110"/>
        <source>Add Images</source>
        <translation>添加图像</translation>
    </message>
</context>
<context>
    <name>KelvBatchOutputWidget</name>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="37"/>
        <source>Set Where to Output</source>
        <translation>设置输出位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="48"/>
        <source>Step 3: Set the output rules.</source>
        <translation>第 3 步：设置输出规则。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="50"/>
        <source>Output in the same folder</source>
        <translation>输出到同一文件夹</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="55"/>
        <source>Add prefix to the filename</source>
        <translation>在文件名前添加前缀</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="58"/>
        <source>Add suffix to the filename</source>
        <translation>在文件名后添加后缀</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="74"/>
        <source>Output to a different folder</source>
        <translation>输出到其他文件夹</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="82"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="89"/>
        <source>Format and Quality</source>
        <translation>格式和品质</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="91"/>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="99"/>
        <source>Quality:</source>
        <translation>品质:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="187"/>
        <source>Output to a folder without changing names</source>
        <translation>输出到文件夹且不更改文件名</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <source>You have checked to output processed images to another folder, but you haven&apos;t chosen the folder. Please click the [Browse] button in step 3 to set it.</source>
        <translation>您已选择将处理后的图像输出到其他文件夹，但尚未选择该文件夹。请点击第 3 步中的 [选择] 按钮进行设置。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>The output %1 of %2 would overwrite %3. Please change the output rules in step 3.</source>
        <translation>%2 的输出 %1 将覆盖 %3。请在第 3 步中更改输出规则。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files Exist</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files exist already at %1 of the %2 output paths, the first at %3.
Replace them, skip their pictures, or write the new files under numbered names?</source>
        <translation>%2 个输出路径中有 %1 个已存在文件，第一个位于 %3。
要替换它们、跳过这些图片，还是以编号名称写入新文件？</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Numbered Names</source>
        <translation>编号名称</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Every output file exists already and is skipped: nothing is written.</source>
        <translation>所有输出文件均已存在并被跳过：不写入任何内容。</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="82"/>
        <source>Initializing Benchmark...</source>
        <translation>正在初始化性能测试...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <source>Benchmark Error</source>
        <translation>性能测试错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <source>Failed to load benchmark actions!</source>
        <translation>无法加载性能测试动作！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Failed to load benchmark picture!</source>
        <translation>无法加载性能测试图像！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="237"/>
        <source>Benchmark Result</source>
        <translation>性能测试结果</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkResultInfo</name>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Graphics card:</source>
        <translation>显卡：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Used time:%1 ms</source>
        <translation>用时：%1 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="51"/>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="58"/>
        <source>%1 of %2 steps found no filter tool: the score is not comparable and was not sent.</source>
        <translation>%2 个步骤中有 %1 个未找到滤镜工具：得分无法比较，未发送。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="102"/>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="111"/>
        <source>Benchmark Result</source>
        <translation>性能测试结果</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="139"/>
        <source>Loading ranking information...</source>
        <translation>正在加载排名信息...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="150"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="70"/>
        <source>The ranking page has been opened in your web browser.</source>
        <translation>排名页面已在您的网页浏览器中打开。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="71"/>
        <source>The ranking page could not be opened in a web browser.</source>
        <translation>无法在网页浏览器中打开排名页面。</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>图层蒙版</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="130"/>
        <source>Select Foreground Color</source>
        <translation>选择前景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="136"/>
        <source>Select Background Color</source>
        <translation>选择背景色</translation>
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
        <translation>背景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Foreground Color</source>
        <translation>前景色</translation>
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
        <translation>柱状图</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>明度</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> 柱状图 </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> 曲线图 </translation>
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
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>添加图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>默认名称</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>图层名称：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>图层大小</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>初始内容：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>图层的宽度和高度必须是 1 到文档尺寸之间的整数。</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>栅格化文字图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>创建图层蒙版</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>删除图层蒙版</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>确实要删除当前图层吗？</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>按“是”删除，按“否”取消此操作</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>创建新图层之前，请先打开或新建一个文档。</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>默认名称</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>图层</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>蒙版</translation>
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
    <name>KelvRealProcDemo</name>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <source>Failed to load demo actions!</source>
        <translation>无法加载演示动作！</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>No actions!</source>
        <translation>没有动作！</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="201"/>
        <source>Delete this color: </source>
        <translation>删除此颜色：</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="202"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>无法将色板保存到 %1。</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>解析文件 %1 时出错</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Kelvari 会在这里显示当前工具的提示。</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>启动 Kelvari 时显示</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>关闭 (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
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
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>解析文件 %1 时出错</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>色板</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>创建图层蒙版</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>删除图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>解析文件 %1 时出错</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>无法加载 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> 不是 Kelvari 文档。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> 由更高版本的 Kelvari 保存，请更新 Kelvari 后再打开此文档。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> 不是有效的 kvd 文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>色彩特效</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>打开图像或 .kvd 文档</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>重新加载此文件？
</translation>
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
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>批处理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>欢迎加入QQ群: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 论坛: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>鼠标&lt;font color=#ff6600&gt;滚轮&lt;/font&gt;可&lt;font color=#ff6600&gt;放大&lt;/font&gt;或缩小画布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>按住&lt;font color=#ff6600&gt;鼠标右键&lt;/font&gt;可&lt;font color=#ff6600&gt;移动&lt;/font&gt;画布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;双击画布&lt;/font&gt;可&lt;font color=#ff6600&gt;缩放到 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 双击画布&lt;/font&gt;可&lt;font color=#ff6600&gt;适应屏幕&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>从&lt;font color=#ff6600&gt;图片墙&lt;/font&gt;拖动图片即可打开。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>提示: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>更新检查</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>当前版本已经是最新版本！</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>此文档已修改。是否保存？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>正在批处理模式中，仍要退出吗？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>无法将设置写入 %1 和 %2。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>性能测试</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>实时处理演示</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>拖出一个矩形区域，然后双击左键。
请注意，此功能仅供演示。
按 Ctrl+Shift+Q 退出演示！</translation>
    </message>
</context>
<context>
    <name>KelvWebPage</name>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="10"/>
        <source>Cannot Open Page</source>
        <translation>无法打开页面</translation>
    </message>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="11"/>
        <source>No web browser could be started to show this page. Open this address in a web browser yourself:
%1</source>
        <translation>无法启动网页浏览器来显示此页面。请自行在网页浏览器中打开以下地址：
%1</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>欢迎屏幕</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>新建图像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>1 分钟快速上手</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>在线教程</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>启动时显示此对话框</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>解析文件 %1 时出错</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="49"/>
        <source>Image files</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari 正在运行，请在 Kelvari 中打开此文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Kelvari cannot make sure that it runs only once: %1 is in the way and could not be moved. Remove it, then start Kelvari again.</source>
        <translation>Kelvari 无法确保只运行一个实例：%1 挡住了去路且无法移开。请删除它，然后重新启动 Kelvari。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond, so the file was not opened. Wait until it responds, or end it, and open the file again.</source>
        <translation>Kelvari 正在运行，但没有响应，因此未打开该文件。请等待它响应，或将其结束后重新打开该文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond. Wait until it responds, or end it, and start Kelvari again.</source>
        <translation>Kelvari 正在运行，但没有响应。请等待它响应，或将其结束后重新启动 Kelvari。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>正在加载样式...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>正在检查 OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>正在加载界面和工具...</translation>
    </message>
</context>
</TS>
