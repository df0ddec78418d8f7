<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>完了！</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>お疲れさまでした。Kelvari の基本操作を習得しました！</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>次のショートカットを覚えておきましょう: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;ホイール&lt;/font&gt; で&lt;font color='#aa0088'&gt;ズーム&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;右ボタン&lt;/font&gt; で移動&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+ホイール&lt;/font&gt; で&lt;font color='#aa0088'&gt;半径&lt;/font&gt;を変更 （ペイントツール）&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+ホイール&lt;/font&gt; で&lt;font color='#aa0088'&gt;硬さ&lt;/font&gt;を変更 （丸ブラシ）&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; または &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; で選択範囲の&lt;font color='#aa0088'&gt;追加&lt;/font&gt;・&lt;font color='#aa0088'&gt;削除&lt;/font&gt;モード&lt;br&gt; F1 で Kelvari のクイックガイドを表示。</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>初回起動ウィザード。</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>Kelvari の初回起動です。数分で基本操作を覚えましょう。</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>画像を開く方法、ホイールでキャンバスを拡大・縮小する方法、右ボタンでキャンバスをドラッグする方法などを順に学びます。「次へ」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Kelvari をはじめよう！</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>画像を開いて続行してください。</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>&lt;font color='#aa0088'&gt;ピクチャーウォール&lt;/font&gt;またはメニュー [ファイル-&gt;開く] で画像を開きます。</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>メニュー [ファイル-&gt;開く] をクリックするか、&lt;font color='#aa0088'&gt;ピクチャーウォール&lt;/font&gt;の画像をダブルクリックまたはドラッグします。画像を開くと&lt;strong&gt;次へ&lt;/strong&gt;ボタンが有効になります。</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>キャンバスを移動して続行してください</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>&lt;font color='#aa0088'&gt;右ボタン&lt;/font&gt;でキャンバスを&lt;font color='#aa0088'&gt;ドラッグ&lt;/font&gt;します</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>マウスをキャンバスに移動し、右ボタンを押したままマウスを動かします。ドラッグすると&lt;strong&gt;次へ&lt;/strong&gt;ボタンが有効になります。</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>右ボタンを押したまま
キャンバスをドラッグ</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>フィルターを選んで続行してください</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>項目をクリックするとフィルターが有効になります。</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>&lt;font color='#aa0088'&gt;右サイドバーのタブ&lt;/font&gt;をクリックし、項目をクリックしてフィルターを有効にします。タブをクリックすると&lt;strong&gt;次へ&lt;/strong&gt;ボタンが有効になります。</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>キャンバスを拡大・縮小して続行してください</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>&lt;font color='#aa0088'&gt;マウスホイール&lt;/font&gt;でキャンバスを&lt;font color='#aa0088'&gt;拡大&lt;/font&gt;・縮小します。</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> マウスをキャンバスに移動してホイールを回します。回すと&lt;strong&gt;次へ&lt;/strong&gt;ボタンが有効になります。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
</context>
</TS>