<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>Marcando...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>Marque los objetos del primer plano.</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>Marque las zonas del fondo.</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Marcado terminado</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>Extrayendo alfa...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>Extracción de alfa terminada</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>Inicialización terminada.</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z para eliminar/recuperar el último punto, doble clic para cerrar el trazado</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>Ventana de lazo poligonal</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>Puntos de control:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>Esta herramienta crea una selección rápida</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>No se puede eliminar el fondo de una capa con este formato de píxel; la capa no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>Herramienta de extracción</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>Paso 1: marcar primer plano/fondo</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>Marcar primer plano</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>Marcar fondo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>Paso 2: ajustar el borde</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>Marcar borde</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>Borrar marcas</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>Extraer alfa</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>Ajustes del lápiz</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>Radio de marca: </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>Sensibilidad: </translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>Ajustes de vista</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>Mostrar marcas del usuario</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>Ver imagen</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>Ver mate</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>Ver alfa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>Gama de colores</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Cuentagotas</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolerancia:</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>Vista rápida:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersecar</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Calado:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
</TS>
