<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari 由 Norvast Technology Co., Ltd. 開發。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. 保留所有權利。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>產品版本：</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionLogoWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="16"/>
        <source>Attach a Logo</source>
        <translation>附加標誌</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="22"/>
        <source>Choose an image file:</source>
        <translation>選擇影像檔案：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="27"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="44"/>
        <source>Open an image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="50"/>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>Fail to load </source>
        <translation>無法載入 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>, unknown image format, please check it.</source>
        <translation>，影像格式未知，請檢查。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Please select an image as logo.</source>
        <translation>請選擇一張影像作為標誌。</translation>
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
        <translation>靠右對齊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="52"/>
        <source>Left aligned</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="53"/>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="66"/>
        <source>Center aligned</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="61"/>
        <source>Vertical Position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="63"/>
        <source>Bottom aligned</source>
        <translation>靠下對齊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="65"/>
        <source>Top aligned</source>
        <translation>靠上對齊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="86"/>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="107"/>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>變更影像尺寸</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="19"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="26"/>
        <source>Fixed Scale Percent</source>
        <translation>依固定百分比</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="27"/>
        <source>Fixed Longer Edge by Pixel</source>
        <translation>固定長邊（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="28"/>
        <source>Fixed Shorter Edge by Pixel</source>
        <translation>固定短邊（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="30"/>
        <source>Fixed Width by Pixel:</source>
        <translation>固定寬度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="31"/>
        <source>Fixed Height by Pixel:</source>
        <translation>固定高度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="33"/>
        <source>Fixed Width and Height by Pixel:</source>
        <translation>固定寬度和高度（像素）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="37"/>
        <source>Fixed Width and Height by Scale:</source>
        <translation>固定寬度和高度（比例）：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="50"/>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="52"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="73"/>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>加入文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="35"/>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="40"/>
        <source>Input your text here!</source>
        <translation>在此輸入文字！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="72"/>
        <source>Font:</source>
        <translation>字型:</translation>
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
        <translation>顏色:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Width by Pixel</source>
        <translation>固定寬度（像素）</translation>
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
        <translation>固定長邊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Shorter Edge</source>
        <translation>固定短邊</translation>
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
        <translation>固定寬高（像素）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="58"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="167"/>
        <source>Fixed Both by Scale</source>
        <translation>固定寬高（比例）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="72"/>
        <source>Set Actions</source>
        <translation>設定動作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="93"/>
        <source>Step 2: Double click the action tree item to add actions.</source>
        <translation>步驟 2：按兩下動作樹中的項目以加入動作。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="97"/>
        <source>Doubleclick to add actions</source>
        <translation>按兩下以加入動作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="107"/>
        <source>Selected Actions</source>
        <translation>已選動作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="115"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="138"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="116"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="117"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="126"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="134"/>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="137"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="582"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="141"/>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="142"/>
        <source>Load From File</source>
        <translation>從檔案載入</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="150"/>
        <source>Adjust</source>
        <translation>調整</translation>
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
        <translation>模糊、銳利化和雜訊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="154"/>
        <source>Lens</source>
        <translation>鏡頭</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="155"/>
        <source>Distortion</source>
        <translation>扭曲</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="160"/>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="361"/>
        <source>CCW 90 Degrees</source>
        <translation>逆時針 90 度</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="362"/>
        <source>CW 90 Degrees</source>
        <translation>順時針 90 度</translation>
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
        <translation>水平翻轉</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="162"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="365"/>
        <source>Vertical Flip</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="164"/>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="169"/>
        <source>Add a Logo</source>
        <translation>加入標誌</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="170"/>
        <source>Image Logo</source>
        <translation>影像標誌</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="171"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="172"/>
        <source>Add a Text</source>
        <translation>加入文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="294"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="307"/>
        <source>You have to add at least one image before adding actions.</source>
        <translation>加入動作之前，必須至少加入一張影像。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="371"/>
        <source>Rotate:</source>
        <translation>旋轉：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="388"/>
        <source>Resize to percent :</source>
        <translation>依百分比調整大小：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <source>Resize longer edge to :</source>
        <translation>長邊調整為：</translation>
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
        <translation>短邊調整為：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source>Resize to width :</source>
        <translation>寬度調整為：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source>Resize to height :</source>
        <translation>高度調整為：</translation>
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
        <translation>加入標誌</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="438"/>
        <source>Add a text</source>
        <translation>加入文字</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="557"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="566"/>
        <source>Please at least choose one picture.</source>
        <translation>請至少選擇一張影像。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="569"/>
        <source>Choose a Kelvari batch action file (*.kba)</source>
        <translation>選擇 Kelvari 批次處理動作檔案 (*.kba)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <source>No any action.</source>
        <translation>沒有任何動作。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="583"/>
        <source>Input or select the name to identify this action preset</source>
        <translation>輸入或選擇用於識別此動作預設集的名稱</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <source>A preset name holds only letters, digits, blanks and hyphens.</source>
        <translation>預設集名稱只能包含字母、數字、空格和連字號。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="601"/>
        <source>Save as .kba file</source>
        <translation>另存為 .kba 檔案</translation>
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
        <translation>&apos; 已被使用，是否覆寫？</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <source>Failed to save: </source>
        <translation>儲存失敗：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="638"/>
        <source>Delete this action preset: </source>
        <translation>刪除此動作預設集：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Failed to delete: </source>
        <translation>刪除失敗：</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged or empty: it holds no action that could be read. The selected actions stay as they were.</source>
        <translation>動作預設集「%1」已損壞或為空：其中沒有可讀取的動作。已選動作保持不變。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged. Only the actions before the damage could be loaded.</source>
        <translation>動作預設集「%1」已損壞。只載入了損壞處之前的動作。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be read: it is damaged or was saved by a newer version of Kelvari. The selected actions stay as they were.</source>
        <translation>無法讀取動作預設集「%1」：它已損壞，或由更高版本的 Kelvari 儲存。已選動作保持不變。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be opened: it is gone or may not be read. The selected actions stay as they were.</source>
        <translation>無法開啟動作預設集「%1」：它已不存在或不允許讀取。已選動作保持不變。</translation>
    </message>
    <message>
        <source>Kelvari Batch Actions</source>
        <translation>Kelvari 批次處理動作</translation>
    </message>
</context>
<context>
    <name>KelvBatchControl</name>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="260"/>
        <source>Tool not found: </source>
        <translation>找不到工具：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="265"/>
        <location filename="../batch/KelvBatchControl.cpp" line="322"/>
        <source>Apply:</source>
        <translation>套用：</translation>
    </message>
</context>
<context>
    <name>KelvBatchDialog</name>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="46"/>
        <source>Batch Processing</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="69"/>
        <source> Step 1: Select Images </source>
        <translation> 步驟 1：選擇影像 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="70"/>
        <source> Step 2: Add Actions </source>
        <translation> 步驟 2：加入動作 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="71"/>
        <source> Step 3: Set Output </source>
        <translation> 步驟 3：設定輸出 </translation>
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
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="84"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="183"/>
        <source>No Action Selected</source>
        <translation>未選擇動作</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="184"/>
        <source>You haven&apos;t selected any actions, do you want to continue? Batch without any actions can only be used to convert the format, change filename, or change image quality. Press Ok to continue.</source>
        <translation>您尚未選擇任何動作，是否繼續？沒有動作的批次處理只能用於轉換格式、變更檔名或變更影像品質。按「確定」繼續。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>No Image Selected</source>
        <translation>未選擇影像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="225"/>
        <location filename="../batch/KelvBatchDialog.cpp" line="292"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source>Affected </source>
        <translation>已處理 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source> images, used </source>
        <translation> 張影像，耗時 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="270"/>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="271"/>
        <source>Read/Write uses: %1 ms, processing uses: %2 ms</source>
        <translation>讀寫耗時：%1 毫秒，處理耗時：%2 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="274"/>
        <source>Not processed: </source>
        <translation>未處理：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="296"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as they could be read: </source>
        <translation>已損壞且不完整，已處理能夠讀取的部分：</translation>
    </message>
</context>
<context>
    <name>KelvBatchImageStep</name>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="123"/>
        <source>Loading:</source>
        <translation>正在載入：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="127"/>
        <source>Loaded:</source>
        <translation>已載入：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="130"/>
        <source>Not saved:</source>
        <translation>未儲存：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Saved:</source>
        <translation>已儲存：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Failed to save:</source>
        <translation>儲存失敗：</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as it could be read:</source>
        <translation>已損壞且不完整，已處理能夠讀取的部分：</translation>
    </message>
</context>
<context>
    <name>KelvBatchInfoWidget</name>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="19"/>
        <source>Batch Output</source>
        <translation>批次處理輸出</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="25"/>
        <source>Feedback Information</source>
        <translation>回饋資訊</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="39"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="42"/>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="68"/>
        <source>Exit Batch Mode</source>
        <translation>結束批次處理模式</translation>
    </message>
</context>
<context>
    <name>KelvBatchInputWidget</name>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="25"/>
        <source>Select Input Images</source>
        <translation>選擇輸入影像</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="31"/>
        <source>Step 1: Select image files, the first picture will be shown on canvas.</source>
        <translation>步驟 1：選擇影像檔案，第一張影像將顯示在畫布上。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="38"/>
        <source>Add Image Files</source>
        <translation>加入影像檔案</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="39"/>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="115"/>
        <source>Add a Folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="40"/>
        <source>Remove Selected</source>
        <translation>移除所選</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="41"/>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="110"/>
        <source>Add Images</source>
        <translation>加入影像</translation>
    </message>
</context>
<context>
    <name>KelvBatchOutputWidget</name>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="37"/>
        <source>Set Where to Output</source>
        <translation>設定輸出位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="48"/>
        <source>Step 3: Set the output rules.</source>
        <translation>步驟 3：設定輸出規則。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="50"/>
        <source>Output in the same folder</source>
        <translation>輸出到同一資料夾</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="55"/>
        <source>Add prefix to the filename</source>
        <translation>在檔名前加入前綴</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="58"/>
        <source>Add suffix to the filename</source>
        <translation>在檔名後加入後綴</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="74"/>
        <source>Output to a different folder</source>
        <translation>輸出到其他資料夾</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="82"/>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="89"/>
        <source>Format and Quality</source>
        <translation>格式和品質</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="91"/>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="99"/>
        <source>Quality:</source>
        <translation>品質:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="187"/>
        <source>Output to a folder without changing names</source>
        <translation>輸出到資料夾且不變更檔名</translation>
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
        <translation>您已選擇將處理後的影像輸出到其他資料夾，但尚未選擇該資料夾。請按步驟 3 中的 [選擇] 按鈕進行設定。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>The output %1 of %2 would overwrite %3. Please change the output rules in step 3.</source>
        <translation>%2 的輸出 %1 將覆寫 %3。請在步驟 3 中變更輸出規則。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files Exist</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files exist already at %1 of the %2 output paths, the first at %3.
Replace them, skip their pictures, or write the new files under numbered names?</source>
        <translation>%2 個輸出路徑中有 %1 個已存在檔案，第一個位於 %3。
要取代它們、略過這些圖片，還是以編號名稱寫入新檔案？</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Numbered Names</source>
        <translation>編號名稱</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Every output file exists already and is skipped: nothing is written.</source>
        <translation>所有輸出檔案均已存在並被略過：不寫入任何內容。</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="82"/>
        <source>Initializing Benchmark...</source>
        <translation>正在初始化效能測試...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <source>Benchmark Error</source>
        <translation>效能測試錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <source>Failed to load benchmark actions!</source>
        <translation>無法載入效能測試動作！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Failed to load benchmark picture!</source>
        <translation>無法載入效能測試影像！</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="237"/>
        <source>Benchmark Result</source>
        <translation>效能測試結果</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkResultInfo</name>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Graphics card:</source>
        <translation>顯示卡：</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Used time:%1 ms</source>
        <translation>耗時：%1 毫秒</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="51"/>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="58"/>
        <source>%1 of %2 steps found no filter tool: the score is not comparable and was not sent.</source>
        <translation>%2 個步驟中有 %1 個找不到濾鏡工具：分數無法比較，未傳送。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="102"/>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="111"/>
        <source>Benchmark Result</source>
        <translation>效能測試結果</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="139"/>
        <source>Loading ranking information...</source>
        <translation>正在載入排名資訊...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="150"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="70"/>
        <source>The ranking page has been opened in your web browser.</source>
        <translation>排名頁面已在您的網頁瀏覽器中開啟。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="71"/>
        <source>The ranking page could not be opened in a web browser.</source>
        <translation>無法在網頁瀏覽器中開啟排名頁面。</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>圖層遮色片</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>色版</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="130"/>
        <source>Select Foreground Color</source>
        <translation>選擇前景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="136"/>
        <source>Select Background Color</source>
        <translation>選擇背景色</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>您的系統有 NVIDIA 顯示卡，但未啟用。請在 NVIDIA 控制面板中設定 Kelvari 使用 NVIDIA 顯示卡以獲得更好的效能。參見線上說明：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>您的系統有 AMD/ATI 顯示卡，但未啟用。請啟用它以獲得更好的效能。參見線上說明：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari 需要 OpenGL 2.0 或更高版本，您的系統不支援。</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari 需要 OpenGL 著色語言 1.2 或更高版本，您的版本是 </translation>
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
        <translation>長條圖</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>色版：</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>藍</translation>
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
        <translation> 長條圖 </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> 曲線圖 </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>當機報告</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>很抱歉</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari 遇到問題並已當機。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>為幫助我們診斷並修正問題，您可以向我們傳送當機報告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>您可以在此加入說明。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>按一下「確定」傳送此當機報告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>新增圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>圖層名稱：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>圖層大小</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>寬度：</translation>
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
        <translation>初始內容：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>圖層的寬度和高度必須是 1 到文件尺寸之間的整數。</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>點陣化文字圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>建立圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>移除圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>確定要刪除目前圖層嗎？</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>按「是」刪除，按「否」取消此操作</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>建立新圖層之前，請先開啟或新增一個文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>圖層</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>開啟最近的檔案</translation>
    </message>
</context>
<context>
    <name>KelvRealProcDemo</name>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <source>Failed to load demo actions!</source>
        <translation>無法載入示範動作！</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>No actions!</source>
        <translation>沒有動作！</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="201"/>
        <source>Delete this color: </source>
        <translation>刪除此顏色：</translation>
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
        <translation>無法將色票儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Kelvari 會在這裡顯示目前工具的提示。</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>啟動 Kelvari 時顯示</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>關閉 (F4)</translation>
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
        <translation>快速鍵: </translation>
    </message>
</context>
<context>
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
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
        <translation>色票</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>色版</translation>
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
        <translation>建立圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>刪除圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>無法載入 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> 不是 Kelvari 文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> 由更高版本的 Kelvari 儲存，請更新 Kelvari 後再開啟此文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> 不是有效的 kvd 檔案。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>色彩特效</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>開啟影像或 .kvd 文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>重新載入此檔案？
</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>圖片牆</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>可用顯示記憶體:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>畫布資訊</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>滑鼠位置</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>畫布: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, 縮放: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>歡迎加入QQ群: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 論壇: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>滑鼠&lt;font color=#ff6600&gt;滾輪&lt;/font&gt;可&lt;font color=#ff6600&gt;放大&lt;/font&gt;或縮小畫布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>按住&lt;font color=#ff6600&gt;滑鼠右鍵&lt;/font&gt;可&lt;font color=#ff6600&gt;移動&lt;/font&gt;畫布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;雙擊畫布&lt;/font&gt;可&lt;font color=#ff6600&gt;縮放到 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 雙擊畫布&lt;/font&gt;可&lt;font color=#ff6600&gt;符合螢幕&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>從&lt;font color=#ff6600&gt;圖片牆&lt;/font&gt;拖曳圖片即可開啟。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>提示: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>更新檢查</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>目前版本已經是最新版本！</translation>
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
        <translation>此文件已修改。是否儲存？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>正在批次處理模式中，仍要結束嗎？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>無法將設定寫入 %1 和 %2。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>效能測試</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>即時處理示範</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>拖曳出一個矩形區域，然後按兩下左鍵。
請注意，此功能僅供示範。
按 Ctrl+Shift+Q 結束示範！</translation>
    </message>
</context>
<context>
    <name>KelvWebPage</name>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="10"/>
        <source>Cannot Open Page</source>
        <translation>無法開啟頁面</translation>
    </message>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="11"/>
        <source>No web browser could be started to show this page. Open this address in a web browser yourself:
%1</source>
        <translation>無法啟動網頁瀏覽器來顯示此頁面。請自行在網頁瀏覽器中開啟以下網址：
%1</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>歡迎畫面</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>1 分鐘快速上手</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>線上教學</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>啟動時顯示此對話方塊</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="49"/>
        <source>Image files</source>
        <translation>影像檔</translation>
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
        <translation>Kelvari 正在執行，請在 Kelvari 中開啟此檔案。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Kelvari cannot make sure that it runs only once: %1 is in the way and could not be moved. Remove it, then start Kelvari again.</source>
        <translation>Kelvari 無法確保只執行一個實例：%1 擋住了去路且無法移開。請刪除它，然後重新啟動 Kelvari。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond, so the file was not opened. Wait until it responds, or end it, and open the file again.</source>
        <translation>Kelvari 正在執行，但沒有回應，因此未開啟該檔案。請等待它回應，或將其結束後重新開啟該檔案。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond. Wait until it responds, or end it, and start Kelvari again.</source>
        <translation>Kelvari 正在執行，但沒有回應。請等待它回應，或將其結束後重新啟動 Kelvari。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>正在載入樣式...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>正在檢查 OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>正在載入介面和工具...</translation>
    </message>
</context>
</TS>
