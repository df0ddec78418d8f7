<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvOpenCLDeviceSelection</name>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="23"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="25"/>
        <source>Read Only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="27"/>
        <source>Read and Write</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="38"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="44"/>
        <source>Accelerator</source>
        <translation>加速器</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="80"/>
        <source>OpenCL Device Selection</source>
        <translation>OpenCL 裝置選擇</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="82"/>
        <source>OpenCL Platform:</source>
        <translation>OpenCL 平台:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="83"/>
        <source>OpenCL Version:</source>
        <translation>OpenCL 版本:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="108"/>
        <source>OpenCL Platform</source>
        <translation>OpenCL 平台</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="111"/>
        <source>OpenCL Device</source>
        <translation>OpenCL 裝置</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="122"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="132"/>
        <source>OpenCL Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="133"/>
        <source>OpenCL Device Vendor</source>
        <translation>裝置廠商</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="134"/>
        <source>OpenCL Device Driver Version</source>
        <translation>驅動程式版本</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="135"/>
        <source>OpenCL Device Global Cache Type</source>
        <translation>全域快取類型</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="136"/>
        <source>OpenCL Device Cores</source>
        <translation>運算單元數</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="137"/>
        <source>OpenCL Device Frequency</source>
        <translation>時脈頻率</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="138"/>
        <source>OpenCL Device Local Memory Size</source>
        <translation>區域記憶體大小</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="139"/>
        <source>OpenCL Device Global Memory Size</source>
        <translation>全域記憶體大小</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="140"/>
        <source>OpenCL Device Global Cache Size</source>
        <translation>全域快取大小</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="141"/>
        <source>OpenCL Device Global Cache Line</source>
        <translation>全域快取行</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>OpenCL Device Image Support</source>
        <translation>影像支援</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>No Support</source>
        <translation>不支援</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="143"/>
        <source>OpenCL Device Type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="144"/>
        <source>OpenCL Device Extensions</source>
        <translation>擴充功能</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>KelvToolHDR</name>
    <message>
        <location filename="../KelvToolHDR.cpp" line="35"/>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>This document has been modified. Save it?</source>
        <translation>此文件已修改，是否儲存？</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="125"/>
        <source>%1 is not a valid image!</source>
        <translation>%1 不是有效的影像！</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="137"/>
        <source>You can only add up to 5 pictures.</source>
        <translation>最多只能加入 5 張圖片。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="148"/>
        <source>Pictures shall be in same size.</source>
        <translation>圖片的尺寸必須相同。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="220"/>
        <source>HDR merge failed! The merge could not run.</source>
        <translation>HDR 合成失敗！無法執行合成。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="221"/>
        <source>HDR merge failed! Pictures shall be in same size.</source>
        <translation>HDR 合成失敗！圖片的尺寸必須相同。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="224"/>
        <source>used: %1 ms</source>
        <translation>耗時：%1 毫秒</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="227"/>
        <source>The merged picture could not be opened. The current document is kept.</source>
        <translation>無法開啟合成後的圖片，目前的文件保持不變。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="256"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidget</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="189"/>
        <source>Image files(</source>
        <translation>影像檔(</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="197"/>
        <source>Open a image for HDR</source>
        <translation>開啟用於 HDR 的影像</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidgetClass</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="110"/>
        <source>Merge to HDR</source>
        <translation>合成 HDR</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="111"/>
        <source>Source Pictures</source>
        <translation>來源圖片</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="112"/>
        <source>Choose two or more pictures from a set of exposures to
merge and create a High Dynamic Range image.</source>
        <translation>從一組不同曝光的圖片中選擇兩張或更多，
合成一張高動態範圍影像。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="115"/>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="116"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="117"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="118"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="119"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="120"/>
        <source>Use OpenCL with</source>
        <translation>使用 OpenCL：</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="121"/>
        <source>Changed device</source>
        <translation>變更裝置</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="123"/>
        <source>Attempt to automatically align source images</source>
        <translation>嘗試自動對齊來源影像</translation>
    </message>
</context>
</TS>
