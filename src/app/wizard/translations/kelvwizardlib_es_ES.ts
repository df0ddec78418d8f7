<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>¡Gracias, ha terminado el aprendizaje básico de Kelvari!</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>Recuerde estos atajos: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Rueda&lt;/font&gt; para &lt;font color='#aa0088'&gt;ampliar&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Botón derecho&lt;/font&gt; para mover&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Rueda&lt;/font&gt; cambia el &lt;font color='#aa0088'&gt;radio&lt;/font&gt; de las herramientas de pintura&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Rueda&lt;/font&gt; cambia la &lt;font color='#aa0088'&gt;dureza&lt;/font&gt; de los pinceles redondos&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; o &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; activan el modo &lt;font color='#aa0088'&gt;Añadir&lt;/font&gt; o &lt;font color='#aa0088'&gt;Restar&lt;/font&gt; de las selecciones&lt;br&gt; F1 abre la guía rápida de Kelvari.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>Asistente de primer inicio.</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>Es la primera vez que ejecuta Kelvari; dedique unos minutos a familiarizarse con él.</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>Con estos pasos aprenderá a abrir una imagen, a ampliar o reducir el lienzo con la rueda, a arrastrarlo con el botón derecho y más. Haga clic en Siguiente para continuar.</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>¡Primeros pasos con Kelvari!</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>Abra una imagen para continuar.</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>Use el &lt;font color='#aa0088'&gt;muro de imágenes&lt;/font&gt; o el menú [Archivo-&gt;Abrir] para abrir una imagen.</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Para abrir una imagen, use el menú [Archivo-&gt;Abrir] o haga doble clic o arrastre una imagen del &lt;font color='#aa0088'&gt;muro de imágenes&lt;/font&gt;. Al abrirla se activará el botón &lt;strong&gt;Siguiente&lt;/strong&gt;.</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>Mueva el lienzo para continuar</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>Use el &lt;font color='#aa0088'&gt;botón derecho&lt;/font&gt; para &lt;font color='#aa0088'&gt;arrastrar&lt;/font&gt; el lienzo</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Mueva el ratón sobre el lienzo, mantenga pulsado el botón derecho y mueva el ratón. Después se activará el botón &lt;strong&gt;Siguiente&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>Mantenga pulsado el botón derecho
para arrastrar el lienzo</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Botón derecho</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>Elija un filtro para continuar</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>Haga clic en un elemento para activar un filtro.</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Haga clic en una &lt;font color='#aa0088'&gt;pestaña de la barra lateral derecha&lt;/font&gt; y luego en un elemento para activar un filtro. Después se activará el botón &lt;strong&gt;Siguiente&lt;/strong&gt;.</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>Amplíe o reduzca el lienzo para continuar</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Use la &lt;font color='#aa0088'&gt;rueda del ratón&lt;/font&gt; para &lt;font color='#aa0088'&gt;ampliar&lt;/font&gt; o reducir el lienzo.</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> Mueva el ratón sobre el lienzo y gire la rueda. Después se activará el botón &lt;strong&gt;Siguiente&lt;/strong&gt;.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
</context>
</TS>