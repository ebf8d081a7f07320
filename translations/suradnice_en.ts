<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomocník – Súradnice</source>
        <translation>Help – Súradnice</translation>
    </message>
</context>
<context>
    <name>HlavneZoznam</name>
    <message>
        <source>Bod „%1“ už je v zozname súradníc. Nahradiť ho novým výsledkom?</source>
        <translation>The point “%1” is already in the coordinate list. Replace it with the new result?</translation>
    </message>
    <message>
        <source>V zozname: %1 (%2).
Nový výsledok: %3 (%4).</source>
        <translation>In the list: %1 (%2).
New result: %3 (%4).</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ponechať</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>ImportBodov</name>
    <message>
        <source>Číslo</source>
        <translation>The number</translation>
    </message>
    <message>
        <source>Z alebo kód</source>
        <translation>Z or code</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>(navyše)</source>
        <translation>(extra)</translation>
    </message>
    <message>
        <source>Import bodov – %1</source>
        <translation>Import of points – %1</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importuje sa %1 %2.</source>
        <translation>Importing %1 %2.</translation>
    </message>
    <message>
        <source>Súbor neobsahuje žiadny bod.</source>
        <translation>The file holds no point.</translation>
    </message>
    <message>
        <source>%1 %2 %3 prečítať; neimportuje sa nič. Zvoľte iné čítanie alebo opravte súbor.</source>
        <translation>%1 %2 %3 read; nothing is imported. Choose another reading or correct the file.</translation>
    </message>
    <message>
        <source>sa nedajú</source>
        <translation>cannot be</translation>
    </message>
    <message>
        <source>sa nedá</source>
        <translation>cannot be</translation>
    </message>
</context>
<context>
    <name>Kontrola</name>
    <message>
        <source>&lt;b&gt;Tolerancie:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Tolerances:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>predvolené: %1=%2, ostatné %3</source>
        <translation>default: %1=%2, the rest %3</translation>
    </message>
    <message>
        <source>Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej veličiny.</source>
        <translation>The task is not computed: compute it with Compute; then its quantities are shown here.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cvičenie je na odovzdanie.&lt;/b&gt; Zapíšte svoje hodnoty a súbor uložte; či sú správne, posúdi učiteľ s kľúčom.</source>
        <translation>&lt;b&gt;The exercise is to be handed in.&lt;/b&gt; Type your values and save the file; the teacher judges with the key whether they are right.</translation>
    </message>
    <message>
        <source>Cvičenia (*.sur);;Všetky súbory (*)</source>
        <translation>Exercises (*.sur);;All files (*)</translation>
    </message>
    <message>
        <source>Kľúč triedy (kluc.sur)</source>
        <translation>The class&apos;s key (kluc.sur)</translation>
    </message>
    <message>
        <source>Odovzdané súbory študentov</source>
        <translation>The students&apos; handed-in files</translation>
    </message>
    <message>
        <source>Tabuľka známok</source>
        <translation>Table of marks</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Body sa nedajú prečítať.</source>
        <translation>The points cannot be read.</translation>
    </message>
    <message>
        <source>Známky sa nezapísali.</source>
        <translation>The marks were not written.</translation>
    </message>
    <message>
        <source>Súbor „%1“ by prepísal vstupný súbor.</source>
        <translation>The file “%1” would overwrite an input file.</translation>
    </message>
    <message>
        <source>Ruší sa…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>Trieda sa kontroluje…</source>
        <translation>Checking the class…</translation>
    </message>
    <message>
        <source>Kontrola triedy bola zrušená; známky sa nezapísali.</source>
        <translation>The check of the class was cancelled; the marks were not written.</translation>
    </message>
    <message>
        <source>Skontrolovaných súborov: %1 (s problémom: %2). Známky: %3.</source>
        <translation>Files checked: %1 (with a problem: %2). Marks: %3.</translation>
    </message>
    <message>
        <source>Triedu sa nepodarilo skontrolovať.</source>
        <translation>The class could not be checked.</translation>
    </message>
</context>
<context>
    <name>NoveCvicenia</name>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>Zoznam študentov</source>
        <translation>List of students</translation>
    </message>
    <message>
        <source>Zoznamy (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Lists (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Test pre Moodle</source>
        <translation>Moodle quiz</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Cvičenia sa nevytvorili.</source>
        <translation>No exercises were made.</translation>
    </message>
    <message>
        <source>Zoznam študentov: %1</source>
        <translation>List of students: %1</translation>
    </message>
    <message>
        <source>Ruší sa…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>Cvičenia sa vytvárajú…</source>
        <translation>Making the exercises…</translation>
    </message>
    <message>
        <source>Vytváranie cvičení bolo zrušené; v priečinku sa nič nezmenilo.</source>
        <translation>Making the exercises was cancelled; nothing changed in the folder.</translation>
    </message>
    <message>
        <source>Vytvorených %1 cvičení (semeno %2) v priečinku %3: %4.</source>
        <translation>Made %1 exercises (seed %2) in the folder %3: %4.</translation>
    </message>
    <message>
        <source>Cvičenia sa nepodarilo zapísať.</source>
        <translation>The exercises could not be written.</translation>
    </message>
</context>
<context>
    <name>TExportPlanu</name>
    <message>
        <source>Exportovať plán</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>PDF – hárok v mierke</source>
        <translation>PDF – sheet to scale</translation>
    </message>
    <message>
        <source>SVG – hárok v mierke</source>
        <translation>SVG – sheet to scale</translation>
    </message>
    <message>
        <source>PNG – plán ako v okne</source>
        <translation>PNG – plan as in the window</translation>
    </message>
    <message>
        <source>PNG – hárok v mierke</source>
        <translation>PNG – sheet to scale</translation>
    </message>
    <message>
        <source>DXF – výkres v súradniciach</source>
        <translation>DXF – drawing in coordinates</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>na šírku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>&amp;Mierka:</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>&amp;Zväčšenie elíps:</source>
        <translation>&amp;Ellipse magnification:</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>&amp;Rozlíšenie PNG:</source>
        <translation>PNG &amp;resolution:</translation>
    </message>
    <message>
        <source>150 dpi</source>
        <translation>150 dpi</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>DXF: osi bez otočenia (x = Y, y = X)</source>
        <translation>DXF: axes not turned (x = Y, y = X)</translation>
    </message>
    <message>
        <source>&amp;Vypracoval:</source>
        <translation>&amp;Drawn by:</translation>
    </message>
    <message>
        <source>najväčšia, v ktorej sa zmestí</source>
        <translation>the largest that fits</translation>
    </message>
    <message>
        <source>Exportovať</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>THlavne</name>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source>Č. B.</source>
        <translation>Pt. no.</translation>
    </message>
    <message>
        <source>Y  [m]</source>
        <translation>Y  [m]</translation>
    </message>
    <message>
        <source>X  [m]</source>
        <translation>X  [m]</translation>
    </message>
    <message>
        <source>mXY  [m]</source>
        <translation>mXY  [m]</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Merané hodnoty (prip. ich stredné chyby)</source>
        <translation>Measured values (and their mean errors)</translation>
    </message>
    <message>
        <source>&amp;Rataj</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>Slabý útvar – pozri protokol (F7)</source>
        <translation>Weak figure – see the protocol (F7)</translation>
    </message>
    <message>
        <source>Výsledky:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Posledné súbory</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Prí&amp;klady</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Úlohy</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Výstup</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Otvoriť…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Uložiť</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Uložiť &amp;ako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Rajon</source>
        <translation>&amp;Polar point</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;orientovaných smerov</source>
        <translation>Forward intersection from &amp;bearings</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pretínanie napred z &amp;uhlov</source>
        <translation>Forward intersection from &amp;angles</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;dĺžok</source>
        <translation>Forward intersection from &amp;distances</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Pretínanie na&amp;zad</source>
        <translation>&amp;Resection</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Hansenova úloha</source>
        <translation>&amp;Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Počítaj presnosť</source>
        <translation>Compute accuracy</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Zobraz pozadie</source>
        <translation>Show &amp;background</translation>
    </message>
    <message>
        <source>Zobraz &amp;schemu</source>
        <translation>Show &amp;scheme</translation>
    </message>
    <message>
        <source>&amp;Nakresli situáciu</source>
        <translation>&amp;Draw the situation</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>Accuracy &amp;map</translation>
    </message>
    <message>
        <source>&amp;Exportovať plán…</source>
        <translation>&amp;Export plan…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť plán…</source>
        <translation>&amp;Print plan…</translation>
    </message>
    <message>
        <source>&amp;Protokol výpočtu</source>
        <translation>Computation &amp;protocol</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>&amp;Kopírovať výsledky</source>
        <translation>&amp;Copy results</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Pomocník</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>No&amp;vé cvičenia…</source>
        <translation>&amp;New exercises…</translation>
    </message>
    <message>
        <source>&amp;Skontrolovať výpočet</source>
        <translation>Chec&amp;k a computation</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Podľa systému</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>    výpočty súradníc bodov v rovinnej geodézii</source>
        <translation>    coordinate computations of plane surveying</translation>
    </message>
    <message>
        <source>*  Kontakt:</source>
        <translation>*  Contact:</translation>
    </message>
    <message>
        <source>    projekt Súradnice, zdrojové kódy a README</source>
        <translation>    the Súradnice project, source code and README</translation>
    </message>
    <message>
        <source>*  Verzia: 0.91 (beta)</source>
        <translation>*  Version: 0.91 (beta)</translation>
    </message>
    <message>
        <source>*  Dátum : 4.4.2001</source>
        <translation>*  Date : 4.4.2001</translation>
    </message>
    <message>
        <source>Jazyk sa zmení pri ďalšom spustení programu.</source>
        <translation>The language changes at the next start of the program.</translation>
    </message>
    <message>
        <source>Presnosť: pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>Accuracy: at the next Compute, fields at the next task choice</translation>
    </message>
    <message>
        <source>Bez presnosti pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>No accuracy at the next Compute, fields at the next task choice</translation>
    </message>
    <message>
        <source>Presnosť je zapnutá: ďalší výpočet (Rataj) ju už počíta. Polia stredných chýb sa ukážu pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Accuracy is on: the next computation (Compute) includes it. The mean-error fields appear at the next choice of a task (F1 to F6).</translation>
    </message>
    <message>
        <source>Presnosť je vypnutá: ďalší výpočet (Rataj) ju už nepočíta. Polia stredných chýb sa skryjú pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Accuracy is off: the next computation (Compute) leaves it out. The mean-error fields are hidden at the next choice of a task (F1 to F6).</translation>
    </message>
    <message>
        <source>Cvičenia Súradníc (*.%1);;Všetky súbory (*)</source>
        <translation>Súradnice exercises (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>Otvoriť cvičenie</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Uložiť cvičenie</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <source>Uložiť zmeny?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Zadané hodnoty ešte nie sú uložené v súbore.</source>
        <translation>The values typed are not saved in a file yet.</translation>
    </message>
    <message>
        <source>Cvičenie „%1“ sa od uloženia zmenilo.</source>
        <translation>The exercise “%1” has changed since it was saved.</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>Súbor obsahuje %1 cvičení; otvorené je prvé z nich.</source>
        <translation>The file holds %1 exercises; the first of them is open.</translation>
    </message>
    <message>
        <source>Uloženie zapíše otvorené cvičenie na jeho miesto a ostatné ponechá v súbore, ako sú. Všetky cvičenia súboru vypočíta nástroj suradnice-batch.</source>
        <translation>Saving writes the open exercise back in its place and keeps the others in the file as they are. The tool suradnice-batch computes all exercises of the file.</translation>
    </message>
    <message>
        <source>Cvičenie sa nepodarilo uložiť do súboru „%1“.</source>
        <translation>The exercise could not be saved to the file “%1”.</translation>
    </message>
    <message>
        <source> Predchádzajúci obsah súboru ostal nezmenený.</source>
        <translation> The previous content of the file is unchanged.</translation>
    </message>
    <message>
        <source>Druh ťahu</source>
        <translation>Kind of traverse</translation>
    </message>
    <message>
        <source>Ľavostranné alebo pravostranné uhly</source>
        <translation>Left or right angles</translation>
    </message>
    <message>
        <source>Medzné odchýlky</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Pridať bod</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Odobrať bod</source>
        <translation>Remove point</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>&amp;Smerník a dĺžka</source>
        <translation>&amp;Bearing and distance</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>&amp;Výmera</source>
        <translation>&amp;Area</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>&amp;Polygónový ťah</source>
        <translation>&amp;Traverse</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Zoznam súradníc</source>
        <translation>Coordinate &amp;list</translation>
    </message>
    <message>
        <source>Cvičenie je na odovzdanie: program ho nevypočíta a jeho výsledky neukáže.</source>
        <translation>The exercise is to be handed in: the program does not compute it and does not show its results.</translation>
    </message>
    <message>
        <source>Svoje hodnoty zapíšte v okne Výstup → Skontrolovať výpočet a súbor uložte; správnosť posúdi učiteľ s kľúčom. Súbor → Nový začne cvičenie, ktoré program vypočíta.</source>
        <translation>Type your values in Output → Check a computation and save the file; the teacher judges with the key whether they are right. File → New starts an exercise that the program computes.</translation>
    </message>
</context>
<context>
    <name>TImportBodov</name>
    <message>
        <source>Import bodov</source>
        <translation>Import of points</translation>
    </message>
    <message>
        <source>&amp;Oddeľovač:</source>
        <translation>&amp;Separator:</translation>
    </message>
    <message>
        <source>medzery</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>&amp;Desatinná značka:</source>
        <translation>&amp;Decimal mark:</translation>
    </message>
    <message>
        <source>bodka</source>
        <translation>point</translation>
    </message>
    <message>
        <source>&amp;Prvý riadok je hlavička</source>
        <translation>&amp;The first line is a header</translation>
    </message>
    <message>
        <source>Každý riadok je jeden bod: číslo bodu, Y, X, prípadne výška Z a kód, v tomto poradí stĺpcov.</source>
        <translation>Each line is one point: point number, Y, X, and a height Z and a code if any, in this order of columns.</translation>
    </message>
</context>
<context>
    <name>TKontrola</name>
    <message>
        <source>Kontrola výpočtu</source>
        <translation>Check of a computation</translation>
    </message>
    <message>
        <source>Zapíšte do stĺpca „Vaša hodnota“ hodnoty, ktoré ste vypočítali, v poradí protokolu. Každý riadok sa porovná s hodnotou programu v tolerancii svojho druhu.</source>
        <translation>Type the values you computed into the column “Your value”, in the order of the protocol. Each row is compared with the program&apos;s value within the tolerance of its kind.</translation>
    </message>
    <message>
        <source>Ukázať &amp;hodnoty programu (pre učiteľa)</source>
        <translation>Show the program&apos;s &amp;values (for the teacher)</translation>
    </message>
    <message>
        <source>&amp;Vymazať hodnoty</source>
        <translation>C&amp;lear values</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Veličina</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Význam</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Vaša hodnota</source>
        <translation>Your value</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Posúdenie</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>.&lt;br&gt;&lt;b&gt;Následok&lt;/b&gt;: hodnota sa líši od hodnoty programu, ale je správne vypočítaná z vašich chybných hodnôt vyššie (program ju prepočítal z nich). &lt;b&gt;Nasleduje z chyby vyššie&lt;/b&gt;: hodnota sa líši a počíta sa z chybnej hodnoty vyššie; program ju z vašich hodnôt prepočítať nevie.</source>
        <translation>.&lt;br&gt;&lt;b&gt;Consequence&lt;/b&gt;: the value differs from the program&apos;s but is computed correctly from your wrong values above (the program recomputed it from them). &lt;b&gt;Follows from an error above&lt;/b&gt;: the value differs and is computed from a wrong value above; the program cannot recompute it from your values.</translation>
    </message>
    <message>
        <source>Kontrola výpočtu – %1</source>
        <translation>Check of a computation – %1</translation>
    </message>
    <message>
        <source>◀ tu sa výpočet pokazil: </source>
        <translation>◀ here the computation went wrong: </translation>
    </message>
    <message>
        <source>Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej veličiny.</source>
        <translation>The task is not computed: compute it with Compute; then its quantities are shown here.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výpočet sa pokazil v kroku %1 (%2).&lt;/b&gt; Správnych hodnôt: %3, chybných: %4, následkov: %5, nevyplnených: %6.</source>
        <translation>&lt;b&gt;The computation went wrong at step %1 (%2).&lt;/b&gt; Right values: %3, wrong: %4, consequences: %5, not filled in: %6.</translation>
    </message>
    <message>
        <source>Zatiaľ nie je zapísaná žiadna hodnota.</source>
        <translation>No value has been typed yet.</translation>
    </message>
    <message>
        <source>Všetkých %1 zapísaných hodnôt je správnych.</source>
        <translation>All %1 values typed are right.</translation>
    </message>
    <message>
        <source>Skontrolovať &amp;triedu…</source>
        <translation>Check the &amp;class…</translation>
    </message>
    <message>
        <source>Porovná odovzdané súbory študentov s kľúčom učiteľa (kluc.sur) naraz a zapíše tabuľku známok (PDF) a jej CSV za študentov a za veličiny.</source>
        <translation>Compares the students&apos; handed-in files with the teacher&apos;s key (kluc.sur) at once and writes the table of marks (PDF) and its CSV by students and by quantities.</translation>
    </message>
    <message>
        <source>&amp;body</source>
        <translation>&amp;points</translation>
    </message>
    <message>
        <source>Body za správnu hodnotu podľa druhu veličiny, napr. novy_bod=3,uhol=0.5; neuvedené druhy majú predvolené body. Hodnota, ktorá je len následkom skoršej chyby, body dostane: chyba sa počíta raz.</source>
        <translation>Points for a right value by the kind of quantity, e.g. novy_bod=3,uhol=0.5; kinds not named have the default points. A value that merely follows from an earlier error gets its points: an error counts once.</translation>
    </message>
    <message>
        <source>Koľko súborov triedy je už skontrolovaných.</source>
        <translation>How many of the class&apos;s files are checked.</translation>
    </message>
    <message>
        <source>Zr&amp;ušiť</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Zastaví kontrolu triedy; tabuľka známok sa nezapíše.</source>
        <translation>Stops the check of the class; the table of marks is not written.</translation>
    </message>
</context>
<context>
    <name>TNoveCvicenia</name>
    <message>
        <source>Nové cvičenia</source>
        <translation>New exercises</translation>
    </message>
    <message>
        <source>&lt;b&gt;Úlohy a počty cvičení&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tasks and numbers of exercises&lt;/b&gt;</translation>
    </message>
    <message>
        <source>úloha 1</source>
        <translation>task 1</translation>
    </message>
    <message>
        <source>úloha 2</source>
        <translation>task 2</translation>
    </message>
    <message>
        <source>úloha 3</source>
        <translation>task 3</translation>
    </message>
    <message>
        <source>úloha 4</source>
        <translation>task 4</translation>
    </message>
    <message>
        <source>úloha 5</source>
        <translation>task 5</translation>
    </message>
    <message>
        <source>úloha 6</source>
        <translation>task 6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozsah súradníc a dĺžok&lt;/b&gt;</source>
        <translation>&lt;b&gt;Range of coordinates and distances&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;miestny systém</source>
        <translation>&amp;local system</translation>
    </message>
    <message>
        <source>veľkosť S-&amp;JTSK</source>
        <translation>S-&amp;JTSK size</translation>
    </message>
    <message>
        <source>Y od – do [m]</source>
        <translation>Y from – to [m]</translation>
    </message>
    <message>
        <source>X od – do [m]</source>
        <translation>X from – to [m]</translation>
    </message>
    <message>
        <source>dĺžky od – do [m]</source>
        <translation>distances from – to [m]</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc útvaru.</source>
        <translation>Lengths of the sights and bases of the figure.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Merania a presnosť&lt;/b&gt;</source>
        <translation>&lt;b&gt;Measurements and accuracy&lt;/b&gt;</translation>
    </message>
    <message>
        <source>uhly zaokrúhliť na</source>
        <translation>round angles to</translation>
    </message>
    <message>
        <source>dĺžky na 1 mm</source>
        <translation>distances to 1 mm</translation>
    </message>
    <message>
        <source>počítať &amp;presnosť</source>
        <translation>compute &amp;accuracy</translation>
    </message>
    <message>
        <source>mXY daných bodov [m]</source>
        <translation>mXY of given points [m]</translation>
    </message>
    <message>
        <source>stredná chyba uhla [gon]</source>
        <translation>mean error of an angle [gon]</translation>
    </message>
    <message>
        <source>stredná chyba dĺžky [m]</source>
        <translation>mean error of a distance [m]</translation>
    </message>
    <message>
        <source>hranica mXY nových bodov [m]</source>
        <translation>mXY limit of new points [m]</translation>
    </message>
    <message>
        <source>predvolená</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Najväčšia stredná súradnicová chyba nového bodu, akú smie mať útvar cvičenia, počítaná zo stredných chýb vyššie aj bez presnosti v cvičeniach. Prázdne pole: trojnásobok mXY bodu určeného jednou najdlhšou zámerou z daného bodu.</source>
        <translation>The largest mean coordinate error of a new point that an exercise&apos;s figure may have, computed from the mean errors above even without accuracy in the exercises. Empty field: three times the mXY of a point fixed by one longest sight from a given point.</translation>
    </message>
    <message>
        <source>pridať &amp;náhodné chyby podľa stredných chýb</source>
        <translation>add &amp;random errors by the mean errors</translation>
    </message>
    <message>
        <source>semeno</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>To isté semeno dá na každom počítači tie isté cvičenia.</source>
        <translation>The same seed gives the same exercises on every computer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výstup&lt;/b&gt;</source>
        <translation>&lt;b&gt;Output&lt;/b&gt;</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>&amp;Vybrať…</source>
        <translation>&amp;Choose…</translation>
    </message>
    <message>
        <source>všetky cvičenia v &amp;jednom súbore</source>
        <translation>all exercises in &amp;one file</translation>
    </message>
    <message>
        <source>&amp;Vytvoriť</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pole „%1“ nemá číslo: „%2“</source>
        <translation>The field “%1” holds no number: “%2”</translation>
    </message>
    <message>
        <source>Semeno má byť celé nezáporné číslo: „%1“</source>
        <translation>The seed must be a whole number, not negative: “%1”</translation>
    </message>
    <message>
        <source>Priečinok pre cvičenia</source>
        <translation>Folder for the exercises</translation>
    </message>
    <message>
        <source>Cvičenia sa nevytvorili.</source>
        <translation>No exercises were made.</translation>
    </message>
    <message>
        <source>Zvoľte priečinok.</source>
        <translation>Choose a folder.</translation>
    </message>
    <message>
        <source>Priečinok už obsahuje súbory skoršej triedy. Nahradiť ich?</source>
        <translation>The folder already holds the files of an earlier class. Replace them?</translation>
    </message>
    <message>
        <source>Súbory %1 nahradí nová trieda; tie, ktoré neprepíše, sa odstránia, aby v priečinku nezostalo staré zadanie. Ostatné súbory priečinka zostanú.</source>
        <translation>The new class replaces the files %1; those it does not overwrite are removed, so that no old assignment stays in the folder. The folder&apos;s other files stay.</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>úloha 7</source>
        <translation>task 7</translation>
    </message>
    <message>
        <source>úloha 8</source>
        <translation>task 8</translation>
    </message>
    <message>
        <source>úloha 9</source>
        <translation>task 9</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trieda&lt;/b&gt;</source>
        <translation>&lt;b&gt;Class&lt;/b&gt;</translation>
    </message>
    <message>
        <source>zoznam študentov</source>
        <translation>list of students</translation>
    </message>
    <message>
        <source>súbor CSV alebo text: meno;id</source>
        <translation>a CSV file or text: name;id</translation>
    </message>
    <message>
        <source>Súbor so zoznamom študentov, jeden na riadok: meno a za bodkočiarkou voliteľne id. Každý študent dostane jedno cvičenie so svojím menom; počty úloh vyššie sa potom rozdelia medzi zvolené úlohy.</source>
        <translation>A file with the list of students, one a line: the name and, after a semicolon, an id if wanted. Each student gets one exercise with their name; the task counts above are then shared among the tasks chosen.</translation>
    </message>
    <message>
        <source>Z&amp;oznam…</source>
        <translation>&amp;List…</translation>
    </message>
    <message>
        <source>alebo mená študentov, jedno na riadok (meno;id)</source>
        <translation>or the students&apos; names, one a line (name;id)</translation>
    </message>
    <message>
        <source>Zoznam napísaný tu, ak nie je zvolený súbor: jeden študent na riadok, meno a za bodkočiarkou voliteľne id.</source>
        <translation>A list typed here when no file is chosen: one student a line, the name and, after a semicolon, an id if wanted.</translation>
    </message>
    <message>
        <source>na o&amp;dovzdanie</source>
        <translation>to &amp;hand in</translation>
    </message>
    <message>
        <source>Súbory študentov budú bez výsledkov a bez hodnôt, z ktorých výsledky vyplývajú; hodnoty programu má len kľúč učiteľa. Bez tejto voľby sú cvičenia na samoštúdium.</source>
        <translation>The students&apos; files come without the results and without the values the results follow from; only the teacher&apos;s key has the program&apos;s values. Without this option the exercises are for self-study.</translation>
    </message>
    <message>
        <source>študent smie overiť &amp;správnosť</source>
        <translation>the student may check &amp;rightness</translation>
    </message>
    <message>
        <source>Kontrola výpočtu povie študentovi pri cvičení na odovzdanie, či je jeho hodnota správna (hodnoty programu neukáže nikdy).</source>
        <translation>For an exercise to hand in, the check of a computation tells the student whether a value is right (it never shows the program&apos;s values).</translation>
    </message>
    <message>
        <source>predmet</source>
        <translation>course</translation>
    </message>
    <message>
        <source>Predmet v hlavičke zadaní a názov kategórie testu pre Moodle.</source>
        <translation>The course in the heading of the assignments and the category name of the Moodle quiz.</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Dátum v hlavičke zadaní, ako ho napíšete.</source>
        <translation>The date in the heading of the assignments, as you type it.</translation>
    </message>
    <message>
        <source>test pre Moodle</source>
        <translation>Moodle quiz</translation>
    </message>
    <message>
        <source>bez testu</source>
        <translation>no quiz</translation>
    </message>
    <message>
        <source>Súbor Moodle XML: jedna číselná otázka za každé cvičenie a hľadanú veličinu, s toleranciou kontroly. V Moodle: Banka otázok → Import → formát Moodle XML.</source>
        <translation>A Moodle XML file: one numerical question per exercise and sought quantity, with the check&apos;s tolerance. In Moodle: Question bank → Import → Moodle XML format.</translation>
    </message>
    <message>
        <source>Mood&amp;le…</source>
        <translation>Mood&amp;le…</translation>
    </message>
    <message>
        <source>Koľko z cvičení je už vytvorených.</source>
        <translation>How many of the exercises are made.</translation>
    </message>
    <message>
        <source>Zr&amp;ušiť</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Zastaví vytváranie; v priečinku nezostane nič z novej triedy.</source>
        <translation>Stops the making; nothing of the new class stays in the folder.</translation>
    </message>
</context>
<context>
    <name>TObsPlan</name>
    <message>
        <source>Polohopisný plán</source>
        <translation>Situation plan</translation>
    </message>
    <message>
        <source>MemoText</source>
        <translation>MemoText</translation>
    </message>
    <message>
        <source>Tlač  </source>
        <translation>Print  </translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>Accuracy &amp;map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Exportovať plán…</source>
        <translation>Export plan…</translation>
    </message>
    <message>
        <source>Tlačiť plán…</source>
        <translation>Print plan…</translation>
    </message>
    <message>
        <source>Posledné varovanie!</source>
        <translation>Last warning!</translation>
    </message>
    <message>
        <source>Naozaj chceš tlačiť?</source>
        <translation>Do you really want to print?</translation>
    </message>
    <message>
        <source>Nie je nainštalovaná žiadna tlačiareň</source>
        <translation>No printer is installed</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>The printing could not be started</translation>
    </message>
    <message>
        <source>Exportovať plán</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>Plán sa nepodarilo exportovať.</source>
        <translation>The plan could not be exported.</translation>
    </message>
    <message>
        <source>Tlačiť plán</source>
        <translation>Print plan</translation>
    </message>
    <message>
        <source>Plán sa nedá vytlačiť.</source>
        <translation>The plan cannot be printed.</translation>
    </message>
</context>
<context>
    <name>TProtokol</name>
    <message>
        <source>Protokol výpočtu</source>
        <translation>Computation protocol</translation>
    </message>
    <message>
        <source>&amp;Hranica mXY [m]:</source>
        <translation>mXY &amp;limit [m]:</translation>
    </message>
    <message>
        <source>Protokol posúdi, či stredná súradnicová chyba každého nového bodu neprekračuje túto hranicu.</source>
        <translation>The protocol judges whether the mean coordinate error of each new point stays within this limit.</translation>
    </message>
    <message>
        <source>Hranica strednej súradnicovej chyby v metroch, napríklad 0,03.</source>
        <translation>The limit of the mean coordinate error in metres, for example 0.03.</translation>
    </message>
    <message>
        <source>&amp;Kopírovať</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Uložiť…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tlačiť protokol</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <source>Protokol sa nepodarilo uložiť.</source>
        <translation>The protocol could not be saved.</translation>
    </message>
    <message>
        <source>Uložiť protokol</source>
        <translation>Save protocol</translation>
    </message>
</context>
<context>
    <name>TZoznam</name>
    <message>
        <source>Zoznam súradníc</source>
        <translation>Coordinate list</translation>
    </message>
    <message>
        <source>&amp;Hľadať bod:</source>
        <translation>&amp;Find point:</translation>
    </message>
    <message>
        <source>číslo bodu</source>
        <translation>point number</translation>
    </message>
    <message>
        <source>&amp;Pridať bod</source>
        <translation>&amp;Add point</translation>
    </message>
    <message>
        <source>&amp;Odstrániť</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Importovať…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>&amp;Exportovať…</source>
        <translation>&amp;Export…</translation>
    </message>
</context>
<context>
    <name>Zoznam</name>
    <message>
        <source>Číslo</source>
        <translation>The number</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Pôvod</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Súradnica Y v metroch</source>
        <translation>Coordinate Y in metres</translation>
    </message>
    <message>
        <source>Súradnica X v metroch</source>
        <translation>Coordinate X in metres</translation>
    </message>
    <message>
        <source>Výška v metroch, ak je známa</source>
        <translation>Height in metres, if known</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba v metroch, ak je známa</source>
        <translation>Mean coordinate error in metres, if known</translation>
    </message>
    <message>
        <source>Odkiaľ bod pochádza: zadaný, importovaný alebo úloha, ktorá ho vypočítala</source>
        <translation>Where the point comes from: typed, imported or the task that computed it</translation>
    </message>
    <message>
        <source>V zozname: %1.</source>
        <translation>In the list: %1.</translation>
    </message>
    <message>
        <source>„%1“ nie je číslo.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>Stredná chyba nemôže byť záporná.</source>
        <translation>A mean error cannot be negative.</translation>
    </message>
    <message>
        <source>Bod musí mať číslo.</source>
        <translation>A point must have a number.</translation>
    </message>
    <message>
        <source>Bod „%1“ už je v zozname.</source>
        <translation>The point “%1” is already in the list.</translation>
    </message>
    <message>
        <source>Bod „%1“ v zozname nie je.</source>
        <translation>The point “%1” is not in the list.</translation>
    </message>
    <message>
        <source>Pridaný bod „%1“; zapíšte jeho súradnice.</source>
        <translation>Added the point “%1”; type its coordinates.</translation>
    </message>
    <message>
        <source>Odstránené: %1.</source>
        <translation>Removed: %1.</translation>
    </message>
    <message>
        <source>Text oddelený medzerami (*.txt)</source>
        <translation>Text separated by spaces (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený tabulátormi (*.txt)</source>
        <translation>Text separated by tabs (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený čiarkami (*.txt)</source>
        <translation>Text separated by commas (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený bodkočiarkami (*.txt)</source>
        <translation>Text separated by semicolons (*.txt)</translation>
    </message>
    <message>
        <source>CSV pre tabuľkový procesor (*.csv)</source>
        <translation>CSV for a spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Exportovať zoznam súradníc</source>
        <translation>Export the coordinate list</translation>
    </message>
    <message>
        <source>Importovať body</source>
        <translation>Import points</translation>
    </message>
    <message>
        <source>Textové súbory bodov (*.txt *.csv *.dat *.xyz);;Všetky súbory (*)</source>
        <translation>Text files of points (*.txt *.csv *.dat *.xyz);;All files (*)</translation>
    </message>
    <message>
        <source>Súbor má %1 MiB; bodov sa číta najviac zo súboru do %2 MiB.</source>
        <translation>The file has %1 MiB; points are read from files of at most %2 MiB.</translation>
    </message>
    <message>
        <source>Súbor sa nedá čítať: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>Bod „%1“ už je v zozname súradníc.</source>
        <translation>The point “%1” is already in the coordinate list.</translation>
    </message>
    <message>
        <source>V zozname: %1.
V súbore: %2.</source>
        <translation>In the list: %1.
In the file: %2.</translation>
    </message>
    <message>
        <source>Ponechať</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Premenovať na „%1“</source>
        <translation>Rename to “%1”</translation>
    </message>
    <message>
        <source>Z „%1“ pridané: %2</source>
        <translation>From “%1” added: %2</translation>
    </message>
    <message>
        <source>nahradené: %1</source>
        <translation>replaced: %1</translation>
    </message>
    <message>
        <source>premenované: %1</source>
        <translation>renamed: %1</translation>
    </message>
    <message>
        <source>ponechané v zozname: %1</source>
        <translation>kept in the list: %1</translation>
    </message>
    <message>
        <source>Zoznam sa nepodarilo uložiť do súboru „%1“.</source>
        <translation>The list could not be saved to the file “%1”.</translation>
    </message>
    <message>
        <source>Do „%1“ zapísané: %2.</source>
        <translation>Written to “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>accuracybands</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>accuracymap</name>
    <message>
        <source>mXY vo vypočítanom bode </source>
        <translation>mXY at the computed point </translation>
    </message>
    <message>
        <source>nedá sa určiť</source>
        <translation>cannot be estimated</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>najmenšia mXY na mape: </source>
        <translation>smallest mXY on the map: </translation>
    </message>
    <message>
        <source> mm v bode Y = </source>
        <translation> mm at the point Y = </translation>
    </message>
    <message>
        <source> m, X = </source>
        <translation> m, X = </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>najmenšia mXY na mape: mapa nemá žiadnu hodnotu</source>
        <translation>smallest mXY on the map: the map has no value</translation>
    </message>
    <message>
        <source>Mapa presnosti mXY</source>
        <translation>Accuracy map mXY</translation>
    </message>
    <message>
        <source>nebezpečná kružnica</source>
        <translation>danger circle</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source> alebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source>suradnice-batch [voľby] SÚBOR…</source>
        <translation>suradnice-batch [options] FILE…</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out FOLDER --task TASK=COUNT… [options]</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KEY FILE… [options]</translation>
    </message>
    <message>
        <source>Vypočíta každé cvičenie súborov cvičení programu Súradnice (.sur) príkazom Rataj okna programu, s presnosťou tam, kde ju má cvičenie zapnutú, a zapíše jeden riadok na cvičenie. Cvičenie, ktoré sa vypočítať nedá, zapíše na štandardný chybový výstup „ERROR: SÚBOR#N: “, hlásenia okna a ich vysvetlenia; beh pokračuje ďalším cvičením.</source>
        <translation>Computes every exercise of Súradnice exercise files (.sur) with the Compute command of the program&apos;s window, with accuracy where the exercise has it on, and writes one line per exercise. An exercise that cannot be computed writes “ERROR: FILE#N: ”, the window&apos;s messages and their explanations to standard error; the run goes on with the next exercise.</translation>
    </message>
    <message>
        <source>Podpríkazy:
  generate   cvičenia pre triedu zo semena: súbory študentov, kľúč
             a listy PDF (suradnice-batch generate --help)
  check      porovná hodnoty študentov s kľúčom (suradnice-batch check --help)</source>
        <translation>Subcommands:
  generate   a class&apos;s exercises from a seed: the students&apos; files, the key
             and PDF sheets (suradnice-batch generate --help)
  check      compares the students&apos; values with the key (suradnice-batch check --help)</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla výstupu (text a CSV), protokolov a plánov majú oddeľovač voľby -s, predvolene bodku; JSON Lines a súbory cvičení majú vždy bodku.</source>
        <translation>Decimal separator: every number of the output (text and CSV), of the protocols and of the plans has the separator of the option -s, by default a point; JSON Lines and exercise files always have a point.</translation>
    </message>
    <message>
        <source>Súbory --protocol a --plan sú SÚBOR-N.prípona (SÚBOR bez prípony, stdin pre -, N od 1). Keby dva vstupy dali to isté meno (rovnaký názov v dvoch priečinkoch, stdin.sur a -, protokol a plán PDF v jednom priečinku), beh nič nezapíše a skončí kódom 2; vstupný súbor sa nikdy neprepíše.</source>
        <translation>The files of --protocol and --plan are FILE-N.extension (FILE without its extension, stdin for -, N from 1). Should two inputs give the same name (the same name in two folders, stdin.sur and -, a PDF protocol and plan in one folder), the run writes nothing and ends with status 2; an input file is never overwritten.</translation>
    </message>
    <message>
        <source>formát</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Formát výstupu: text (predvolený; polia oddelené tabulátorom, číslice okna), csv alebo jsonl (JSON Lines), oba v plnej presnosti.</source>
        <translation>Output format: text (the default; fields separated by tabs, the window&apos;s digits), csv or jsonl (JSON Lines), both with every digit.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač výstupu, protokolov a plánov: . (predvolený) alebo ,; CSV potom oddeľuje polia znakom ;.</source>
        <translation>Decimal separator of the output, the protocols and the plans: . (the default) or ,; CSV then separates its fields by ;.</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Protokol výpočtu každého cvičenia do priečinka.</source>
        <translation>The computation protocol of each exercise into the folder.</translation>
    </message>
    <message>
        <source>Formát protokolov: text (predvolený), html alebo pdf.</source>
        <translation>Format of the protocols: text (the default), html or pdf.</translation>
    </message>
    <message>
        <source>Dátum a čas, ktorý protokoly uvádzajú (predvolene teraz), napríklad pre kľúč, ktorého súbory sa od behu k behu nemenia.</source>
        <translation>The date and time the protocols state (by default now), for example for a key whose files do not change from run to run.</translation>
    </message>
    <message>
        <source>Situačný plán každého vypočítaného cvičenia do priečinka.</source>
        <translation>The situation plan of each computed exercise into the folder.</translation>
    </message>
    <message>
        <source>Súbor plánu: pdf (predvolený; list v skutočnej mierke), svg (ten istý list), png (list ako obrázok) alebo dxf (výkres v skutočných súradniciach).</source>
        <translation>Plan file: pdf (the default; a sheet at a true scale), svg (the same sheet), png (the sheet as a picture) or dxf (a drawing in real coordinates).</translation>
    </message>
    <message>
        <source>Papier listu: A4 (predvolený) alebo A3.</source>
        <translation>Paper of the sheet: A4 (the default) or A3.</translation>
    </message>
    <message>
        <source>List naležato.</source>
        <translation>Landscape sheet.</translation>
    </message>
    <message>
        <source>Menovateľ mierky, jeden z radu %1 (ako v dialógu exportu plánu); predvolene najväčšia mierka radu, v ktorej sa útvar zmestí na list. Podľa nej majú veľkosť aj texty DXF.</source>
        <translation>Scale denominator, one of the series %1 (as in the plan&apos;s export dialog); by default the largest scale of the series at which the figure fits on the sheet. The DXF texts are sized by it too.</translation>
    </message>
    <message>
        <source>Zväčšenie elíps chýb; predvolene okrúhly násobok, s ktorým má najväčšia na papieri asi 15 mm.</source>
        <translation>Magnification of the error ellipses; by default a round factor with which the largest is about 15 mm on paper.</translation>
    </message>
    <message>
        <source>Rozlíšenie plánu png: 150, 300 (predvolené) alebo 600.</source>
        <translation>Resolution of the png plan: 150, 300 (the default) or 600.</translation>
    </message>
    <message>
        <source>DXF: x = Y a y = X namiesto x = -Y a y = -X (otočenie okna plánu).</source>
        <translation>DXF: x = Y and y = X in place of x = -Y and y = -X (the turn of the plan window).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>Súbory cvičení; - číta štandardný vstup.</source>
        <translation>Exercise files; - reads standard input.</translation>
    </message>
    <message>
        <source>Neznámy formát výstupu %1 (text, csv alebo jsonl).</source>
        <translation>Unknown output format %1 (text, csv or jsonl).</translation>
    </message>
    <message>
        <source>Neznámy formát protokolu %1 (text, html alebo pdf).</source>
        <translation>Unknown protocol format %1 (text, html or pdf).</translation>
    </message>
    <message>
        <source>Voľby --protocol a --plan potrebujú priečinok.</source>
        <translation>The options --protocol and --plan need a folder.</translation>
    </message>
    <message>
        <source>Neznámy formát plánu %1 (pdf, svg, png alebo dxf).</source>
        <translation>Unknown plan format %1 (pdf, svg, png or dxf).</translation>
    </message>
    <message>
        <source>Papier je A4 alebo A3 (nie %1).</source>
        <translation>The paper is A4 or A3 (not %1).</translation>
    </message>
    <message>
        <source>Mierka je jedna z %1 (nie %2).</source>
        <translation>The scale is one of %1 (not %2).</translation>
    </message>
    <message>
        <source>Zväčšenie elíps je kladné číslo (nie %1).</source>
        <translation>The ellipse magnification is a positive number (not %1).</translation>
    </message>
    <message>
        <source>Rozlíšenie je 150, 300 alebo 600 (nie %1).</source>
        <translation>The resolution is 150, 300 or 600 (not %1).</translation>
    </message>
    <message>
        <source>Voľby --plan-… potrebujú --plan.</source>
        <translation>The options --plan-… need --plan.</translation>
    </message>
    <message>
        <source>Nie je zadaný žiadny súbor cvičení (- číta štandardný vstup).</source>
        <translation>No exercise file is given (- reads standard input).</translation>
    </message>
    <message>
        <source>%1 %2 by prepísal vstupný súbor.</source>
        <translation>%1 %2 would overwrite an input file.</translation>
    </message>
    <message>
        <source>Súradnice </source>
        <translation>Súradnice </translation>
    </message>
    <message>
        <source>protokol: </source>
        <translation>protocol: </translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>plán: súbor</source>
        <translation>plan: file</translation>
    </message>
    <message>
        <source>plán: </source>
        <translation>plan: </translation>
    </message>
    <message>
        <source>ERROR: %1 a %2 by zapísali tie isté súbory %3-N; premenujte jeden z nich. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1 and %2 would write the same files %3-N; rename one of them. Nothing was written.
</translation>
    </message>
    <message>
        <source>ERROR: %1: protokoly a plány by mali tie isté mená (SÚBOR-N%2); zvoľte pre ne rôzne priečinky. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1: the protocols and the plans would have the same names (FILE-N%2); choose different folders for them. Nothing was written.
</translation>
    </message>
    <message>
        <source>ERROR: %1: priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: the folder cannot be made.
</translation>
    </message>
    <message>
        <source>suradnice-batch: --plan: plány potrebujú QGuiApplication (písma).
</source>
        <translation>suradnice-batch: --plan: plans need a QGuiApplication (fonts).
</translation>
    </message>
    <message>
        <source>ERROR: %1: Priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: The folder cannot be made.
</translation>
    </message>
    <message>
        <source>Zobrazí túto pomoc.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zobrazí verziu.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Jazyk (--language) je sk, cs alebo en (nie %1).</source>
        <translation>The language (--language) is sk, cs or en (not %1).</translation>
    </message>
    <message>
        <source>papier</source>
        <translation>paper</translation>
    </message>
    <message>
        <source>znak</source>
        <translation>character</translation>
    </message>
    <message>
        <source>protokol</source>
        <translation>protocol</translation>
    </message>
    <message>
        <source>Cvičenie je na odovzdanie: hodnoty programu k nemu dáva iba kľúč učiteľa (suradnice-batch check KĽÚČ SÚBOR).</source>
        <translation>The exercise is to be handed in: only the teacher&apos;s key gives the program&apos;s values for it (suradnice-batch check KEY FILE).</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>uhly a smerníky</source>
        <translation>angles and bearings</translation>
    </message>
    <message>
        <source>dĺžky</source>
        <translation>distances</translation>
    </message>
    <message>
        <source>súradnice a ich rozdiely</source>
        <translation>coordinates and their differences</translation>
    </message>
    <message>
        <source>bezrozmerné (tangensy, kotangensy, pomery)</source>
        <translation>dimensionless (tangents, cotangents, ratios)</translation>
    </message>
    <message>
        <source>prvky presnosti (rozptyly, mXY, polosi elipsy)</source>
        <translation>accuracy elements (variances, mXY, semi-axes of the ellipse)</translation>
    </message>
    <message>
        <source>uhly elipsy (2θ, ROT)</source>
        <translation>angles of the ellipse (2θ, ROT)</translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> % hodnoty, najmenej ± </source>
        <translation> % of the value, at least ± </translation>
    </message>
    <message>
        <source>nevyplnené</source>
        <translation>not filled in</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>chybné</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>nie je číslo</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>následok (správne z vašich hodnôt)</source>
        <translation>consequence (right from your values)</translation>
    </message>
    <message>
        <source>nasleduje z chyby vyššie</source>
        <translation>follows from an error above</translation>
    </message>
    <message>
        <source>súradnica </source>
        <translation>coordinate </translation>
    </message>
    <message>
        <source> nového bodu </source>
        <translation> of the new point </translation>
    </message>
    <message>
        <source>suradnice-batch check</source>
        <translation>suradnice-batch check</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Súhrn za každého študenta do tohto súboru (CSV) namiesto na koniec výstupu; nesmie to byť žiadny zo vstupov.</source>
        <translation>The summary of each student into this file (CSV) in place of the end of the output; it must be none of the inputs.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel CSV: . (predvolený) alebo ,; polia potom oddeľuje ; namiesto ,.</source>
        <translation>Decimal separator of the CSV numbers: . (the default) or ,; the fields are then separated by ; in place of ,.</translation>
    </message>
    <message>
        <source>KĽÚČ</source>
        <translation>KEY</translation>
    </message>
    <message>
        <source>Kľúč, ktorý zapísal generate (kluc.sur).</source>
        <translation>The key that generate wrote (kluc.sur).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>Súbory cvičení študentov s ich hodnotami.</source>
        <translation>The students&apos; exercise files with their values.</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KEY FILE… [options]</translation>
    </message>
    <message>
        <source>Porovná hodnoty, ktoré študenti zapísali do svojich súborov cvičení, s kľúčom: riadok CSV za každého študenta a veličinu (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), potom po prázdnom riadku súhrn za každého študenta (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</source>
        <translation>Compares the values that the students wrote into their exercise files with the key: a CSV row per student and quantity (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), then after an empty row a summary per student (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla CSV majú oddeľovač voľby -s, predvolene bodku, aj hodnoty študenta. Bunka, ktorú by tabuľkový procesor spustil ako vzorec (začína = + - @ a nie je číslom), začína apostrofom.</source>
        <translation>Decimal separator: every number of the CSV has the separator of the option -s, by default a point, the student&apos;s values too. A cell that a spreadsheet would run as a formula (it begins with = + - @ and is no number) begins with an apostrophe.</translation>
    </message>
    <message>
        <source>Cvičenie, ktoré sa nedá prečítať, nie je v kľúči alebo má hodnoty s neznámym id, a súhrn, ktorý sa nedá zapísať, dajú kód 1; kľúč alebo súbor študenta, ktorý sa nedá čítať, a súhrn, ktorý by prepísal vstup, kód 2.</source>
        <translation>An exercise that cannot be read, is not in the key or has values with an unknown id, and a summary that cannot be written give status 1; a key or a student&apos;s file that cannot be read, and a summary that would overwrite an input, status 2.</translation>
    </message>
    <message>
        <source>Treba kľúč a aspoň jeden súbor študenta.</source>
        <translation>A key and at least one student&apos;s file are needed.</translation>
    </message>
    <message>
        <source>Voľba --summary potrebuje názov súboru.</source>
        <translation>The option --summary needs a file name.</translation>
    </message>
    <message>
        <source>check: súhrn </source>
        <translation>check: summary </translation>
    </message>
    <message>
        <source> by prepísal vstupný súbor </source>
        <translation> would overwrite an input file </translation>
    </message>
    <message>
        <source>check: kľúč: </source>
        <translation>check: key: </translation>
    </message>
    <message>
        <source>: hodnoty s id, ktoré úloha nemá, sa neposúdili: </source>
        <translation>: values with ids that the task does not have were not judged: </translation>
    </message>
    <message>
        <source>výmery</source>
        <translation>areas</translation>
    </message>
    <message>
        <source>Známky triedy: tabuľka na jednej strane PDF (SÚBOR.pdf) a CSV za študentov (SÚBOR-studenti.csv) a za veličiny (SÚBOR-veliciny.csv).</source>
        <translation>The class&apos;s marks: a table on one PDF page (FILE.pdf) and CSV by students (FILE-studenti.csv) and by quantities (FILE-veliciny.csv).</translation>
    </message>
    <message>
        <source>Body za veličinu druhu (uhol, dlzka, suradnica, cislo, presnost, uhol_elipsy, novy_bod, vymera), napr. novy_bod=3,uhol=0.5; predvolene 1, za súradnicu nového bodu 2. Následok skoršej chyby body neuberie.</source>
        <translation>Points per quantity of a kind (uhol, dlzka, suradnica, cislo, presnost, uhol_elipsy, novy_bod, vymera), e.g. novy_bod=3,uhol=0.5; by default 1, for a coordinate of a new point 2. A consequence of an earlier error takes no points.</translation>
    </message>
    <message>
        <source>Predmet v hlavičke tabuľky známok.</source>
        <translation>The course in the heading of the table of marks.</translation>
    </message>
    <message>
        <source>Dátum v hlavičke tabuľky známok.</source>
        <translation>The date in the heading of the table of marks.</translation>
    </message>
    <message>
        <source>Voľba --marks potrebuje názov súboru.</source>
        <translation>The option --marks needs a file name.</translation>
    </message>
    <message>
        <source>Voľba --points patrí k --marks.</source>
        <translation>The option --points goes with --marks.</translation>
    </message>
    <message>
        <source>check: známky </source>
        <translation>check: marks </translation>
    </message>
    <message>
        <source> by prepísali súbor </source>
        <translation> would overwrite the file </translation>
    </message>
    <message>
        <source>check: známky (PDF) potrebujú QGuiApplication.
</source>
        <translation>check: the marks (PDF) need a QGuiApplication.
</translation>
    </message>
</context>
<context>
    <name>classcheck</name>
    <message>
        <source>Cvičenie súboru nie je v kľúči (zmenené zadanie?).</source>
        <translation>The file&apos;s exercise is not in the key (a changed assignment?).</translation>
    </message>
    <message>
        <source>Cvičenie kľúča sa nedá vypočítať.</source>
        <translation>The key&apos;s exercise cannot be computed.</translation>
    </message>
    <message>
        <source>Súbor neobsahuje hodnoty študenta.</source>
        <translation>The file holds no values of a student.</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Súbor je cvičenie študenta na odovzdanie, nie kľúč; kľúč triedy je kluc.sur.</source>
        <translation>The file is a student&apos;s exercise to hand in, not the key; the class&apos;s key is kluc.sur.</translation>
    </message>
</context>
<context>
    <name>classsheets</name>
    <message>
        <source>Súradnice %1</source>
        <translation>Súradnice %1</translation>
    </message>
    <message>
        <source>Náčrt, nie v mierke</source>
        <translation>Sketch, not to scale</translation>
    </message>
    <message>
        <source>Cvičenie č. %1</source>
        <translation>Exercise no. %1</translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>Úloha: vypočítajte súradnice %1 %2</source>
        <translation>Task: compute the coordinates of %1 %2</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>  bod </source>
        <translation>  point </translation>
    </message>
    <message>
        <source>Cvičenie č. </source>
        <translation>Exercise no. </translation>
    </message>
    <message>
        <source>Zadania cvičení</source>
        <translation>Exercise assignments</translation>
    </message>
    <message>
        <source>Kľúč cvičení</source>
        <translation>Key of the exercises</translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá vytvoriť.</source>
        <translation>The folder “%1” cannot be made.</translation>
    </message>
    <message>
        <source>Priečinok „%1“ obsahuje súbory skoršej triedy: %2.</source>
        <translation>The folder “%1” holds files of an earlier class: %2.</translation>
    </message>
    <message>
        <source>Súbor skoršej triedy „%1“ sa nedá odstrániť.</source>
        <translation>The file of an earlier class “%1” cannot be removed.</translation>
    </message>
    <message>
        <source>Meno: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Dané body (dané súradnice)</source>
        <translation>Given points (given coordinates)</translation>
    </message>
    <message>
        <source>Merané hodnoty (namerané v teréne)</source>
        <translation>Measured values (measured in the field)</translation>
    </message>
    <message>
        <source>meraná veličina</source>
        <translation>measured quantity</translation>
    </message>
    <message>
        <source>čo sa meralo</source>
        <translation>what was measured</translation>
    </message>
    <message>
        <source>nameraná hodnota</source>
        <translation>measured value</translation>
    </message>
    <message>
        <source> a strednú chybu %1.</source>
        <translation> and the mean error %1.</translation>
    </message>
    <message>
        <source> a stredné chyby %1.</source>
        <translation> and the mean errors %1.</translation>
    </message>
    <message>
        <source>Úloha: vypočítajte %1</source>
        <translation>Task: compute %1</translation>
    </message>
    <message>
        <source>, %1 strednú súradnicovú chybu mXY a strednú elipsu chýb (polosi A, B a jej smerník ROT).</source>
        <translation>, %1 mean coordinate error mXY and the mean error ellipse (the semi-axes A, B and its bearing ROT).</translation>
    </message>
    <message>
        <source>bod %1:  mXY = ________ m   A = ________ m   B = ________ m   ROT = __________ gon</source>
        <translation>point %1:  mXY = ________ m   A = ________ m   B = ________ m   ROT = __________ gon</translation>
    </message>
    <message>
        <source>     stredná chyba = ________</source>
        <translation>     mean error = ________</translation>
    </message>
    <message>
        <source>Hodnoty z presných súradníc útvaru</source>
        <translation>Values from the figure&apos;s exact coordinates</translation>
    </message>
    <message>
        <source>Skutočné nové body útvaru</source>
        <translation>The figure&apos;s true new points</translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>task</translation>
    </message>
    <message>
        <source>skutočný Y [m]</source>
        <translation>true Y [m]</translation>
    </message>
    <message>
        <source>skutočný X [m]</source>
        <translation>true X [m]</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kľúč – výsledky cvičení&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;h1&gt;Key – results of the exercises&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Vypočítané hodnoty&lt;/h2&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č.&lt;/th&gt;&lt;th&gt;úloha&lt;/th&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;&lt;th&gt;stredná chyba&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h2&gt;Computed values&lt;/h2&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;no.&lt;/th&gt;&lt;th&gt;task&lt;/th&gt;&lt;th&gt;quantity&lt;/th&gt;&lt;th&gt;value&lt;/th&gt;&lt;th&gt;mean error&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Kľúč – výsledky cvičení</source>
        <translation>Key – results of the exercises</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>Kľúč – cvičenie č. </source>
        <translation>Key – exercise no. </translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Kľúč – vypočítané hodnoty</source>
        <translation>Key – computed values</translation>
    </message>
</context>
<context>
    <name>classwork</name>
    <message>
        <source>Úloha s kódom </source>
        <translation>The task with the code </translation>
    </message>
    <message>
        <source> neexistuje.</source>
        <translation> does not exist.</translation>
    </message>
    <message>
        <source>Počet cvičení nemôže byť záporný.</source>
        <translation>The number of exercises cannot be negative.</translation>
    </message>
    <message>
        <source>Naraz sa dá vytvoriť najviac </source>
        <translation>At most </translation>
    </message>
    <message>
        <source> cvičení.</source>
        <translation> exercises can be made at once.</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno cvičenie.</source>
        <translation>Choose at least one exercise.</translation>
    </message>
    <message>
        <source>Rozsah súradníc má mať dolnú hranicu menšiu ako hornú, obe najviac </source>
        <translation>The range of coordinates must have its lower bound below the upper, both at most </translation>
    </message>
    <message>
        <source> m od nuly.</source>
        <translation> m from zero.</translation>
    </message>
    <message>
        <source>Rozsah dĺžok má byť od </source>
        <translation>The range of distances must be from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> to </translation>
    </message>
    <message>
        <source> m, s dolnou hranicou menšou ako horná.</source>
        <translation> m, with the lower bound below the upper.</translation>
    </message>
    <message>
        <source>Najkratšia dĺžka sa nezmestí do rozsahu súradníc.</source>
        <translation>The shortest distance does not fit into the range of coordinates.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť kladné čísla.</source>
        <translation>The mean errors must be positive numbers.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť najviac </source>
        <translation>The mean errors must be at most </translation>
    </message>
    <message>
        <source> (m alebo gon).</source>
        <translation> (m or gon).</translation>
    </message>
    <message>
        <source>Hranica mXY má byť kladné číslo alebo 0 pre predvolenú.</source>
        <translation>The mXY limit must be a positive number, or 0 for the default.</translation>
    </message>
    <message>
        <source>Uhly sa zaokrúhľujú na 0,1 mgon alebo na 1 mgon.</source>
        <translation>Angles are rounded to 0.1 mgon or to 1 mgon.</translation>
    </message>
    <message>
        <source>Dĺžky sa zaokrúhľujú na 2 až 4 desatinné miesta.</source>
        <translation>Distances are rounded to 2 to 4 decimal places.</translation>
    </message>
    <message>
        <source>V daných rozsahoch súradníc a dĺžok a s hranicou mXY </source>
        <translation>Within the given ranges of coordinates and distances and with the mXY limit </translation>
    </message>
    <message>
        <source> m sa pre úlohu „</source>
        <translation> m, no good figure for the task “</translation>
    </message>
    <message>
        <source>“ nenašiel dobrý útvar ani po </source>
        <translation>” was found even after </translation>
    </message>
    <message>
        <source> pokusoch.</source>
        <translation> attempts.</translation>
    </message>
    <message>
        <source>Zoznam má </source>
        <translation>The list has </translation>
    </message>
    <message>
        <source> študentov, úlohy však </source>
        <translation> students, but the tasks </translation>
    </message>
    <message>
        <source>Voľba „</source>
        <translation>The option “</translation>
    </message>
    <message>
        <source>“ má </source>
        <translation>” has </translation>
    </message>
    <message>
        <source> možností, číslované od 0.</source>
        <translation> choices, numbered from 0.</translation>
    </message>
    <message>
        <source>Žiadna úloha nemá voľbu „</source>
        <translation>No task has the option “</translation>
    </message>
    <message>
        <source>“.</source>
        <translation>”.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Jazyk pomoci a správ: sk, cs alebo en (inak podľa miestnych nastavení).</source>
        <translation>The language of the help and the messages: sk, cs or en (else by the locale).</translation>
    </message>
    <message>
        <source>Neznáma voľba %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Voľbe %1 chýba hodnota.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Voľba %1 nemá hodnotu.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Použitie: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>

Voľby:
</source>
        <translation>

Options:
</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač (--separator) je . alebo , (nie %1).</source>
        <translation>The decimal separator (--separator) is . or , (not %1).</translation>
    </message>
    <message>
        <source>Návratový kód (rovnako pre všetky príkazy): 0 – všetko sa vykonalo; 1 – niektoré cvičenie sa nedalo prečítať, vypočítať alebo skontrolovať, alebo sa nedal zapísať niektorý výstup, ostatné sa vykonalo; 2 – príkaz sa nedal vykonať, ako bol zadaný: chyba príkazového riadka, nastavenia, ktoré nedajú cvičenia, vstupný súbor, ktorý sa nedá čítať, priečinok, ktorý sa nedá vytvoriť, alebo výstup, ktorý by prepísal vstup či iný výstup. Keď nastane 1 aj 2, platí 2.</source>
        <translation>Exit status (the same for every command): 0 – everything was done; 1 – an exercise could not be read, computed or checked, or an output could not be written, the rest was done; 2 – the command could not be done as given: a command-line error, settings that give no exercises, an input file that cannot be read, a folder that cannot be made, or an output that would overwrite an input or another output. When both 1 and 2 happen, 2 holds.</translation>
    </message>
    <message>
        <source>Riadky chýb: „ERROR: SÚBOR#N: …“ pre cvičenie (N je jeho poradie v súbore, od 1), „ERROR: SÚBOR: …“ pre celý súbor. Kľúče JSON sa v riadku cvičenia uvádzajú od cvičenia („merane.uhol“, „dane_body[0].X“; položky zoznamu sa v JSON počítajú od 0).</source>
        <translation>Error lines: “ERROR: FILE#N: …” for an exercise (N is its place in the file, from 1), “ERROR: FILE: …” for the whole file. The JSON keys in an exercise&apos;s line are named from the exercise (“merane.uhol”, “dane_body[0].X”; the items of a list count from 0 in JSON).</translation>
    </message>
    <message>
        <source>%1: %2
Pozri „%1 --help“.
</source>
        <translation>%1: %2
See “%1 --help”.
</translation>
    </message>
</context>
<context>
    <name>compute</name>
    <message>
        <source>Strednú chybu nemožno odhadnúť: </source>
        <translation>The mean error cannot be estimated: </translation>
    </message>
    <message>
        <source>vypočítaný bod </source>
        <translation>the computed point </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> lies on the given point </translation>
    </message>
    <message>
        <source> (v rámci zaokrúhlenia).</source>
        <translation> (within rounding).</translation>
    </message>
    <message>
        <source>vypočítané body 4 a 5 ležia na sebe (v rámci zaokrúhlenia).</source>
        <translation>the computed points 4 and 5 coincide (within rounding).</translation>
    </message>
    <message>
        <source>lúče z bodov 4 a 5 k bodu </source>
        <translation>the rays from points 4 and 5 to point </translation>
    </message>
    <message>
        <source> sú rovnobežné (súčet uhlov alfa a beta k nemu je 0 alebo 200 gon).</source>
        <translation> are parallel (the sum of the angles alpha and beta to it is 0 or 200 gon).</translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>slabý útvar pod </source>
        <translation>weak figure below </translation>
    </message>
    <message>
        <source> polomeru</source>
        <translation> of the radius</translation>
    </message>
    <message>
        <source>Slabý útvar: bod </source>
        <translation>Weak figure: point </translation>
    </message>
    <message>
        <source> leží blízko kružnice cez ostatné tri body (</source>
        <translation> lies near the circle through the other three points (</translation>
    </message>
    <message>
        <source> polomeru, hranica </source>
        <translation> of the radius, limit </translation>
    </message>
    <message>
        <source>); výsledok je neistý.</source>
        <translation>); the result is uncertain.</translation>
    </message>
    <message>
        <source>uhol pretnutia zámer v novom bode</source>
        <translation>intersection angle of the sights at the new point</translation>
    </message>
    <message>
        <source>dobrý útvar medzi </source>
        <translation>good figure between </translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source>Slabý útvar: zámery sa v novom bode pretínajú pod uhlom </source>
        <translation>Weak figure: the sights intersect at the new point at an angle of </translation>
    </message>
    <message>
        <source> gon (mimo </source>
        <translation> gon (outside </translation>
    </message>
    <message>
        <source> gon); výsledok je neistý.</source>
        <translation> gon); the result is uncertain.</translation>
    </message>
    <message>
        <source>odchýlka uhla ω1 od 0 alebo 200 gon (bod 4 na priamke 1–2)</source>
        <translation>deviation of the angle ω1 from 0 or 200 gon (point 4 on the line 1–2)</translation>
    </message>
    <message>
        <source>Slabý útvar: uhol ω1 je takmer 0 alebo 200 gon, bod 4 leží takmer na priamke 1–2 a sínusová veta stráca platné číslice.</source>
        <translation>Weak figure: the angle ω1 is almost 0 or 200 gon, point 4 lies almost on the line 1–2 and the sine rule loses significant digits.</translation>
    </message>
    <message>
        <source>vzdialenosť bodu 4 od nebezpečnej kružnice cez body 1, 2, 3 (podiel polomeru)</source>
        <translation>distance of point 4 from the danger circle through points 1, 2, 3 (part of the radius)</translation>
    </message>
    <message>
        <source>uhol, pod ktorým vidieť základňu 1–2 z bodu </source>
        <translation>angle at which the base 1–2 is seen from point </translation>
    </message>
    <message>
        <source>Slabý útvar: z bodu </source>
        <translation>Weak figure: from point </translation>
    </message>
    <message>
        <source> vidieť základňu 1–2 pod uhlom </source>
        <translation> the base 1–2 is seen at an angle of </translation>
    </message>
    <message>
        <source>uhol medzi zámerami z bodu </source>
        <translation>angle between the sights from point </translation>
    </message>
    <message>
        <source> na body </source>
        <translation> to points </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodu </source>
        <translation>Weak figure: the sights from point </translation>
    </message>
    <message>
        <source> zvierajú uhol </source>
        <translation> make an angle of </translation>
    </message>
    <message>
        <source>uhol pretnutia zámer z bodov 4 a 5 v bode </source>
        <translation>intersection angle of the sights from points 4 and 5 at point </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodov 4 a 5 sa v bode </source>
        <translation>Weak figure: the sights from points 4 and 5 at point </translation>
    </message>
    <message>
        <source> pretínajú pod uhlom </source>
        <translation> intersect at an angle of </translation>
    </message>
    <message>
        <source>Bod </source>
        <translation>Point </translation>
    </message>
    <message>
        <source>: Y a X asi zamenené?</source>
        <translation>: Y and X exchanged?</translation>
    </message>
    <message>
        <source> má Y väčšie ako X, kým ostatné dané body majú Y menšie ako X, a leží od nich ďalej ako </source>
        <translation> has Y larger than X while the other given points have Y smaller than X, and lies farther from them than </translation>
    </message>
    <message>
        <source> km; so zamenenými Y a X by ležal pri nich. V S-JTSK je Y vždy menšie ako X: skontrolujte poradie súradníc. Výpočet použil hodnoty, ako sú zadané.</source>
        <translation> km; with Y and X exchanged it would lie near them. In S-JTSK, Y is always smaller than X: check the order of the coordinates. The computation used the values as typed.</translation>
    </message>
    <message>
        <source>|odchýlka| ≤ </source>
        <translation>|misclosure| ≤ </translation>
    </message>
    <message>
        <source>Ťah prekračuje medznú </source>
        <translation>The traverse exceeds the tolerance of the </translation>
    </message>
    <message>
        <source> pri medzi </source>
        <translation> at the tolerance </translation>
    </message>
    <message>
        <source>uhlová odchýlka</source>
        <translation>angular misclosure</translation>
    </message>
    <message>
        <source>uhlovú odchýlku</source>
        <translation>angular misclosure</translation>
    </message>
    <message>
        <source>polohová odchýlka</source>
        <translation>linear misclosure</translation>
    </message>
    <message>
        <source>polohovú odchýlku</source>
        <translation>linear misclosure</translation>
    </message>
    <message>
        <source>kontrola voľného ťahu</source>
        <translation>check of an open traverse</translation>
    </message>
    <message>
        <source>voľný ťah nemá kontrolu</source>
        <translation>an open traverse has no check</translation>
    </message>
    <message>
        <source>Voľný ťah nemá žiadnu kontrolu: chybu v uhle ani v dĺžke neodhalí.</source>
        <translation>An open traverse has no check at all: it reveals no error in an angle or a distance.</translation>
    </message>
</context>
<context>
    <name>dxfwriter</name>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu.</source>
        <translation>The plan is not drawn yet – compute the task first.</translation>
    </message>
    <message>
        <source>Dočasný priečinok pre výkres sa nedá vytvoriť: %1.</source>
        <translation>The temporary folder for the drawing cannot be made: %1.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá píše výkresy DXF: %1.</source>
        <translation>The part of the program that writes DXF drawings is missing: %1.</translation>
    </message>
    <message>
        <source>Stredné elipsy chýb zväčšené </source>
        <translation>Mean error ellipses magnified </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá zapísať.</source>
        <translation>The drawing&apos;s temporary file cannot be written.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá čítať: %1.</source>
        <translation>The drawing&apos;s temporary file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nepodarilo zapísať celý.</source>
        <translation>The drawing&apos;s temporary file could not be written whole.</translation>
    </message>
</context>
<context>
    <name>ellipse</name>
    <message>
        <source>stredná súradnicová chyba √((qXX + qYY)/2)</source>
        <translation>mean coordinate error √((qXX + qYY)/2)</translation>
    </message>
    <message>
        <source>√((qXX − qYY)² + 4·qXY²)</source>
        <translation>√((qXX − qYY)² + 4·qXY²)</translation>
    </message>
    <message>
        <source>veľká polos strednej elipsy chýb √((qXX + qYY + w)/2)</source>
        <translation>major semi-axis of the mean error ellipse √((qXX + qYY + w)/2)</translation>
    </message>
    <message>
        <source>malá polos strednej elipsy chýb √((qXX + qYY − w)/2)</source>
        <translation>minor semi-axis of the mean error ellipse √((qXX + qYY − w)/2)</translation>
    </message>
    <message>
        <source>dvojnásobný uhol atg(2·qXY / (qXX − qYY))</source>
        <translation>double angle atan(2·qXY / (qXX − qYY))</translation>
    </message>
    <message>
        <source>smerník veľkej polosi elipsy</source>
        <translation>bearing of the ellipse&apos;s major semi-axis</translation>
    </message>
</context>
<context>
    <name>exercisedocument</name>
    <message>
        <source> (cvičenie %1 z %2)</source>
        <translation> (exercise %1 of %2)</translation>
    </message>
    <message>
        <source>Súbor nemá cvičenie %1.</source>
        <translation>The file has no exercise %1.</translation>
    </message>
</context>
<context>
    <name>exercisefile</name>
    <message>
        <source>Cvičenie %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>má byť objekt { … }.</source>
        <translation>must be an object { … }.</translation>
    </message>
    <message>
        <source>má byť zoznam [ … ].</source>
        <translation>must be a list [ … ].</translation>
    </message>
    <message>
        <source>chýba.</source>
        <translation>is missing.</translation>
    </message>
    <message>
        <source>má %1 znakov; pole prijme zo súboru najviac %2.</source>
        <translation>has %1 characters; the field takes at most %2 from a file.</translation>
    </message>
    <message>
        <source>má byť text v úvodzovkách.</source>
        <translation>must be a text in quotation marks.</translation>
    </message>
    <message>
        <source>„%1“ nie je číslo s desatinnou bodkou (napríklad 1250.37); iný text sa zapisuje ako {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>“%1” is not a number with a decimal point (for example 1250.37); any other text is written as {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť číslo ako text (&quot;1250.37&quot;) alebo {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>must be a number as a text (&quot;1250.37&quot;) or {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť true alebo false.</source>
        <translation>must be true or false.</translation>
    </message>
    <message>
        <source>„%1“ nie je úloha tohto programu (úlohy: %2).</source>
        <translation>“%1” is no task of this program (tasks: %2).</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu %1 body, nie %2.</source>
        <translation>must have %1 points for this task, not %2.</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu najviac %1 body.</source>
        <translation>must have at most %1 points for this task.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice (kľúč „format“ má byť „%1“).</source>
        <translation>The file is no Súradnice exercise (the key “format” must be “%1”).</translation>
    </message>
    <message>
        <source>Kľúč „version“ má byť celé kladné číslo.</source>
        <translation>The key “version” must be a positive whole number.</translation>
    </message>
    <message>
        <source>Súbor je vo verzii formátu %1, ktorú zapisuje novší program; tento číta verziu %2. Otvorte ho novšou verziou programu Súradnice.</source>
        <translation>The file is in version %1 of the format, which a newer program writes; this one reads version %2. Open it with a newer version of Súradnice.</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: kľúč „%3“ je v tom istom objekte dvakrát.</source>
        <translation>Line %1, column %2: the key “%3” is twice in the same object.</translation>
    </message>
    <message>
        <source>Cvičenie %1: %2</source>
        <translation>Exercise %1: %2</translation>
    </message>
    <message>
        <source>Súbor neobsahuje žiadne cvičenie.</source>
        <translation>The file holds no exercise.</translation>
    </message>
    <message>
        <source>objekt nie je ukončený, chýba čiarka alebo „}“</source>
        <translation>the object is not closed, a comma or “}” is missing</translation>
    </message>
    <message>
        <source>za kľúčom chýba dvojbodka</source>
        <translation>a colon is missing after the key</translation>
    </message>
    <message>
        <source>zoznam nie je ukončený, chýba čiarka alebo „]“</source>
        <translation>the list is not closed, a comma or “]” is missing</translation>
    </message>
    <message>
        <source>medzi hodnotami zoznamu chýba čiarka</source>
        <translation>a comma is missing between the values of the list</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>súbor sa končí číslom</source>
        <translation>the file ends in a number</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>neplatný znak za „\“ v texte</source>
        <translation>invalid character after “\” in a text</translation>
    </message>
    <message>
        <source>text nie je platné UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>the text is not closed by a quotation mark</translation>
    </message>
    <message>
        <source>za čiarkou chýba kľúč</source>
        <translation>a key is missing after the comma</translation>
    </message>
    <message>
        <source>zátvorky sú vnorené hlbšie ako %1 úrovní</source>
        <translation>the brackets are nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>dokument je príliš veľký</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>more text follows the end of the document</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>The file is not valid JSON: line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>The file is no Súradnice exercise: the object { &quot;format&quot;: … } is missing.</translation>
    </message>
    <message>
        <source>Súbor „%1“ má %2 MiB; program otvára súbory najviac do %3 MiB.</source>
        <translation>The file “%1” has %2 MiB; the program opens files of at most %3 MiB.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ je väčší ako %2 MiB.</source>
        <translation>The file “%1” is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>má %1 riadkov; tabuľka prijme najviac %2.</source>
        <translation>has %1 rows; the table takes at most %2.</translation>
    </message>
    <message>
        <source>má byť číslo.</source>
        <translation>must be a number.</translation>
    </message>
    <message>
        <source>je prázdne.</source>
        <translation>is empty.</translation>
    </message>
    <message>
        <source>nemôže byť záporná.</source>
        <translation>cannot be negative.</translation>
    </message>
    <message>
        <source>má byť „zadany“, „importovany“ alebo „vypocitany“.</source>
        <translation>must be “zadany”, “importovany” or “vypocitany”.</translation>
    </message>
    <message>
        <source>„%1“ je v zozname dvakrát.</source>
        <translation>“%1” is twice in the list.</translation>
    </message>
</context>
<context>
    <name>exercisestream</name>
    <message>
        <source>Súbor sa nedá čítať: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>The file is not valid JSON: line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>the text is not closed by a quotation mark</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „%1“</source>
        <translation>the file ends before “%1” is closed</translation>
    </message>
    <message>
        <source>„%1“ nezatvára „%2“</source>
        <translation>“%1” does not close “%2”</translation>
    </message>
    <message>
        <source>súbor sa končí, kde má byť hodnota</source>
        <translation>the file ends where a value should be</translation>
    </message>
    <message>
        <source>očakáva sa hodnota</source>
        <translation>a value is expected</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: hodnota má viac ako %3 MiB.</source>
        <translation>Line %1, column %2: the value has more than %3 MiB.</translation>
    </message>
    <message>
        <source>dokument má začínať objektom { … }</source>
        <translation>the document must begin with an object { … }</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>The file is no Súradnice exercise: the object { &quot;format&quot;: … } is missing.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „{“</source>
        <translation>the file ends before “{” is closed</translation>
    </message>
    <message>
        <source>za hodnotou má byť čiarka alebo „}“</source>
        <translation>a comma or “}” must follow the value</translation>
    </message>
    <message>
        <source>očakáva sa kľúč v úvodzovkách</source>
        <translation>a key in quotation marks is expected</translation>
    </message>
    <message>
        <source>za kľúčom má byť dvojbodka</source>
        <translation>a colon must follow the key</translation>
    </message>
    <message>
        <source>„cvicenia“ má byť zoznam [ … ].</source>
        <translation>“cvicenia” must be a list [ … ].</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>more text follows the end of the document</translation>
    </message>
    <message>
        <source>„cvicenia“ chýba.</source>
        <translation>“cvicenia” is missing.</translation>
    </message>
    <message>
        <source>Súbor sa nedá čítať znova: %1.</source>
        <translation>The file cannot be read again: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá vytvoriť: %1.</source>
        <translation>The temporary file cannot be made: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá zapísať: %1.</source>
        <translation>The temporary file cannot be written: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá čítať: %1.</source>
        <translation>The temporary file cannot be read: %1.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „[“</source>
        <translation>the file ends before “[” is closed</translation>
    </message>
    <message>
        <source>za cvičením má byť čiarka alebo „]“</source>
        <translation>a comma or “]” must follow the exercise</translation>
    </message>
    <message>
        <source>za čiarkou má nasledovať cvičenie</source>
        <translation>an exercise must follow the comma</translation>
    </message>
    <message>
        <source>Cvičenie má viac ako %1 MiB.</source>
        <translation>The exercise has more than %1 MiB.</translation>
    </message>
</context>
<context>
    <name>explain</name>
    <message>
        <source>Úlohy → </source>
        <translation>Tasks → </translation>
    </message>
    <message>
        <source>čiarkou</source>
        <translation>a comma</translation>
    </message>
    <message>
        <source>bodkou</source>
        <translation>a point</translation>
    </message>
    <message>
        <source>Číslo sa píše číslicami, desatinná časť sa oddeľuje </source>
        <translation>A number is written in digits, its decimal part separated by </translation>
    </message>
    <message>
        <source> (podľa nastavení systému), bez medzier medzi číslicami a bez oddeľovačov tisícov, napríklad </source>
        <translation> (by the system&apos;s settings), with no spaces between the digits and no thousands separators, for example </translation>
    </message>
    <message>
        <source>75 alebo 1</source>
        <translation>75 or 1</translation>
    </message>
    <message>
        <source>Pole </source>
        <translation>The field </translation>
    </message>
    <message>
        <source> patrí k úlohe </source>
        <translation> belongs to the task </translation>
    </message>
    <message>
        <source> a v úlohe </source>
        <translation> and is not shown in the task </translation>
    </message>
    <message>
        <source> sa nezobrazuje; výpočet presnosti však číta všetky polia stredných chýb, aj skryté. Zvoľte úlohu </source>
        <translation> ; the accuracy computation reads every mean-error field, the hidden ones too. Choose the task </translation>
    </message>
    <message>
        <source>), opravte pole a vráťte sa k úlohe </source>
        <translation>), correct the field and return to the task </translation>
    </message>
    <message>
        <source> v úlohe </source>
        <translation> in the task </translation>
    </message>
    <message>
        <source>Číslo </source>
        <translation>The number </translation>
    </message>
    <message>
        <source> v poli </source>
        <translation> in the field </translation>
    </message>
    <message>
        <source> je mimo rozsahu, s ktorým program počíta (najviac asi 1</source>
        <translation> is outside the range the program computes with (at most about 1</translation>
    </message>
    <message>
        <source> je prázdne. Napíšte doň číslo, napríklad </source>
        <translation> is empty. Type a number into it, for example </translation>
    </message>
    <message>
        <source> alebo 0.</source>
        <translation> or 0.</translation>
    </message>
    <message>
        <source>Text </source>
        <translation>The text </translation>
    </message>
    <message>
        <source> nie je číslo.</source>
        <translation> is not a number.</translation>
    </message>
    <message>
        <source> Desatinná časť sa podľa nastavení systému oddeľuje </source>
        <translation> By the system&apos;s settings the decimal part is separated by </translation>
    </message>
    <message>
        <source>: napíšte </source>
        <translation>: type </translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané; odhad presnosti sa nevykonal.</source>
        <translation>

The coordinates are computed; the accuracy estimate was not made.</translation>
    </message>
    <message>
        <source>Body </source>
        <translation>Points </translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source> majú rovnaké súradnice (Y</source>
        <translation> have the same coordinates (Y</translation>
    </message>
    <message>
        <source>, X</source>
        <translation>, X</translation>
    </message>
    <message>
        <source>Kružnica okolo bodu 1 s polomerom d1 = </source>
        <translation>The circle about point 1 with the radius d1 = </translation>
    </message>
    <message>
        <source> a kružnica okolo bodu 2 s polomerom d2 = </source>
        <translation> and the circle about point 2 with the radius d2 = </translation>
    </message>
    <message>
        <source>sa nestretnú: d1 + d2 = </source>
        <translation>do not meet: d1 + d2 = </translation>
    </message>
    <message>
        <source> je menej ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> is less than the distance of points 1 and 2, s12 = </translation>
    </message>
    <message>
        <source>sa nestretnú, jedna leží vnútri druhej: |d1 − d2| = </source>
        <translation>do not meet, one lies inside the other: |d1 − d2| = </translation>
    </message>
    <message>
        <source> je viac ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> is more than the distance of points 1 and 2, s12 = </translation>
    </message>
    <message>
        <source>Dĺžka je záporná (d1 = </source>
        <translation>A distance is negative (d1 = </translation>
    </message>
    <message>
        <source>, d2 = </source>
        <translation>, d2 = </translation>
    </message>
    <message>
        <source>), takže z dĺžok a základnice 1–2 (s12 = </source>
        <translation>), so from the distances and the base 1–2 (s12 = </translation>
    </message>
    <message>
        <source>) sa trojuholník nedá zostrojiť.</source>
        <translation>) no triangle can be constructed.</translation>
    </message>
    <message>
        <source>Výpočet narazil na neurčitý výraz (napríklad 0 / 0). Najčastejšie to znamená, že dva body majú rovnaké súradnice.</source>
        <translation>The computation met an indeterminate expression (such as 0 / 0). Most often this means that two points have the same coordinates.</translation>
    </message>
    <message>
        <source>Výpočet delil nulou: obrazec je nevhodný (rovnobežné smery, nulový uhol alebo nulová dĺžka).</source>
        <translation>The computation divided by zero: the figure is unfit (parallel directions, a zero angle or a zero distance).</translation>
    </message>
    <message>
        <source>Niektorý medzivýsledok prekročil rozsah čísel; skontrolujte, či zadané hodnoty nie sú príliš veľké.</source>
        <translation>An intermediate result exceeded the range of numbers; check that the values typed are not too large.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil; výsledky sa nezmenili a patria k predchádzajúcim vstupom.</source>
        <translation>The computation stopped; the results did not change and belong to the earlier inputs.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil.</source>
        <translation>The computation stopped.</translation>
    </message>
    <message>
        <source>Funkcia dostala hodnotu mimo svojho definičného oboru (arkus kosínus alebo odmocnina); výsledok tohto kroku nie je číslo.</source>
        <translation>A function got a value outside its domain (arc cosine or square root); the result of this step is not a number.</translation>
    </message>
    <message>
        <source>Vypočítaný bod </source>
        <translation>The computed point </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> lies on the given point </translation>
    </message>
    <message>
        <source>, takže smer z neho sa nedá určiť.</source>
        <translation>, so the direction from it cannot be found.</translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané správne; stredná chyba mXY sa nezmenila a patrí k predchádzajúcemu výpočtu.</source>
        <translation>

The coordinates are computed correctly; the mean error mXY did not change and belongs to the earlier computation.</translation>
    </message>
    <message>
        <source>, hranica </source>
        <translation>, limit </translation>
    </message>
    <message>
        <source>Vypočítané body 4 a 5 ležia na sebe</source>
        <translation>The computed points 4 and 5 coincide</translation>
    </message>
    <message>
        <source>majú rovnaké súradnice</source>
        <translation>have the same coordinates</translation>
    </message>
    <message>
        <source>ich vzdialenosť </source>
        <translation>their distance </translation>
    </message>
    <message>
        <source>m je v rámci zaokrúhlenia súradníc</source>
        <translation>m is within the rounding of the coordinates</translation>
    </message>
    <message>
        <source>. Smer medzi nimi, z ktorého sa zostavuje riadok podmienky merania, preto neexistuje alebo ho tvoria len zaokrúhľovacie chyby; z tak zostaveného riadku by vyšla stredná chyba, ktorá vyzerá rozumne, ale je nesprávna.</source>
        <translation>. The direction between them, from which the row of the measurement&apos;s condition is formed, therefore does not exist or is made of rounding errors only; a row formed so would give a mean error that looks reasonable but is wrong.</translation>
    </message>
    <message>
        <source>Lúče z bodov 4 a 5 k bodu </source>
        <translation>The rays from points 4 and 5 to point </translation>
    </message>
    <message>
        <source> sú rovnobežné (</source>
        <translation> are parallel (</translation>
    </message>
    <message>
        <source>): súčet uhlov alfa a beta k tomuto bodu je 0 alebo 200 gon, alebo bod </source>
        <translation>): the sum of the angles alpha and beta to this point is 0 or 200 gon, or point </translation>
    </message>
    <message>
        <source> leží na priamke 4–5. Tvar trojuholníka z bodov 4, 5 a </source>
        <translation> lies on the line 4–5. The shape of the triangle of points 4, 5 and </translation>
    </message>
    <message>
        <source> potom uhly neurčujú a matica A sústavy podmienok je singulárna.</source>
        <translation> is then not fixed by the angles, and the matrix A of the conditions is singular.</translation>
    </message>
    <message>
        <source>Obe podmienky merania určujú bod 4 v tom istom smere (</source>
        <translation>Both measurement conditions fix point 4 in the same direction (</translation>
    </message>
    <message>
        <source>. Matica A je tak až na zaokrúhlenie singulárna a jej inverzia by dala nezmyselné číslo.</source>
        <translation>. The matrix A is thus singular up to rounding, and its inverse would give a meaningless number.</translation>
    </message>
    <message>
        <source>

Odhad presnosti šíri stredné chyby lineárne, cez podmienky merania linearizované vo vypočítanom bode; pri takomto útvare sa stredná chyba prvého rádu odhadnúť nedá. Súradnice sú vypočítané; stredná chyba mXY sa ukazuje ako </source>
        <translation>

The accuracy estimate propagates mean errors linearly, through the measurement conditions linearised at the computed point; for such a figure no first-order mean error can be estimated. The coordinates are computed; the mean error mXY is shown as </translation>
    </message>
    <message>
        <source> a elipsa chýb sa nekreslí.</source>
        <translation> and the error ellipse is not drawn.</translation>
    </message>
    <message>
        <source> – daný bod</source>
        <translation> – given point</translation>
    </message>
    <message>
        <source> v gonoch, v smere hodinových ručičiek (400 gon je plný uhol)</source>
        <translation> in gon, clockwise (400 gon is the full turn)</translation>
    </message>
    <message>
        <source> v gonoch, od osi +X k osi +Y (400 gon je plný uhol)</source>
        <translation> in gon, from the +X axis toward the +Y axis (400 gon is the full turn)</translation>
    </message>
    <message>
        <source>číslo bodu </source>
        <translation>point number </translation>
    </message>
    <message>
        <source>Y bodu </source>
        <translation>Y of point </translation>
    </message>
    <message>
        <source>X bodu </source>
        <translation>X of point </translation>
    </message>
    <message>
        <source>mXY bodu </source>
        <translation>mXY of point </translation>
    </message>
    <message>
        <source>stredná chyba k </source>
        <translation>mean error of </translation>
    </message>
    <message>
        <source>
Desatinná časť sa oddeľuje </source>
        <translation>
The decimal part is separated by </translation>
    </message>
    <message>
        <source>bodu </source>
        <translation>point </translation>
    </message>
    <message>
        <source>Číslo bodu </source>
        <translation>Point number </translation>
    </message>
    <message>
        <source>: ľubovoľný text, ktorým plán bod označí.</source>
        <translation>: any text, by which the plan labels the point.</translation>
    </message>
    <message>
        <source>Súradnica Y </source>
        <translation>Coordinate Y </translation>
    </message>
    <message>
        <source>, v metroch.
Súradnice sa píšu Y pred X.</source>
        <translation>, in metres.
Coordinates are written Y before X.</translation>
    </message>
    <message>
        <source>Súradnica X </source>
        <translation>Coordinate X </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY </source>
        <translation>Mean coordinate error mXY </translation>
    </message>
    <message>
        <source>, v metroch;
platí pre Y aj pre X.</source>
        <translation>, in metres;
it holds for both Y and X.</translation>
    </message>
    <message>
        <source>
(Pole úlohy </source>
        <translation>
(A field of the task </translation>
    </message>
    <message>
        <source>Stredná chyba hodnoty </source>
        <translation>Mean error of the value </translation>
    </message>
    <message>
        <source> v jednotke tej hodnoty (</source>
        <translation> in the unit of that value (</translation>
    </message>
    <message>
        <source>Číslo nového bodu </source>
        <translation>Number of the new point </translation>
    </message>
    <message>
        <source>Súradnica Y nového bodu </source>
        <translation>Coordinate Y of the new point </translation>
    </message>
    <message>
        <source>, v metroch, vypočítaná tlačidlom Rataj (na 2 desatinné miesta).</source>
        <translation>, in metres, computed by Compute (to 2 decimal places).</translation>
    </message>
    <message>
        <source>Súradnica X nového bodu </source>
        <translation>Coordinate X of the new point </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY nového bodu </source>
        <translation>Mean coordinate error mXY of the new point </translation>
    </message>
    <message>
        <source>, v metroch: √((mY² + mX²) / 2).
Počíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9); </source>
        <translation>, in metres: √((mY² + mX²) / 2).
It is computed when Settings → Compute accuracy (F9) is on; </translation>
    </message>
    <message>
        <source> znamená, že pri takom útvare sa odhadnúť nedá.</source>
        <translation> means that it cannot be estimated for such a figure.</translation>
    </message>
    <message>
        <source>Tento výsledok patrí k predchádzajúcim vstupom; nový výpočet: Rataj alebo Enter.</source>
        <translation>This result belongs to the earlier inputs; a new computation: Compute or Enter.</translation>
    </message>
    <message>
        <source> Uhol sa meria na bode 1 (stanovisko) od smeru na bod 2 (orientačný bod); z bodu do toho istého bodu žiadny smer nevedie. Zadajte súradnice oboch bodov.</source>
        <translation> The angle is measured at point 1 (the station) from the direction to point 2 (the reference point); no direction leads from a point to the same point. Type the coordinates of both points.</translation>
    </message>
    <message>
        <source>Smerníky 1 (</source>
        <translation>Bearings 1 (</translation>
    </message>
    <message>
        <source>) a 2 (</source>
        <translation>) and 2 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže priamky z bodov 1 a 2 sú rovnobežné (alebo splývajú) a nepretínajú sa v jednom bode.</source>
        <translation>) differ by 0 or 200 gon, so the lines from points 1 and 2 are parallel (or coincide) and do not intersect in one point.</translation>
    </message>
    <message>
        <source> Uhly sa merajú od smeru medzi bodmi 1 a 2, a ten neexistuje.</source>
        <translation> The angles are measured from the direction between points 1 and 2, and there is none.</translation>
    </message>
    <message>
        <source>Uhly 1 (</source>
        <translation>Angles 1 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže lúče z bodov 1 a 2 k novému bodu sú rovnobežné a nepretnú sa.</source>
        <translation>) differ by 0 or 200 gon, so the rays from points 1 and 2 to the new point are parallel and do not intersect.</translation>
    </message>
    <message>
        <source> Medzi nimi nie je základnica, na ktorej by sa z dĺžok dal zostrojiť trojuholník.</source>
        <translation> There is no base between them on which a triangle could be constructed from the distances.</translation>
    </message>
    <message>
        <source>Dĺžka </source>
        <translation>The distance </translation>
    </message>
    <message>
        <source> je nula: nový bod by ležal na danom bode a uhol trojuholníka pri ňom sa nedá určiť.</source>
        <translation> is zero: the new point would lie on the given point, and the triangle&apos;s angle there cannot be found.</translation>
    </message>
    <message>
        <source> Opravte dĺžky alebo súradnice bodov.</source>
        <translation> Correct the distances or the coordinates of the points.</translation>
    </message>
    <message>
        <source> Smer medzi nimi neexistuje.</source>
        <translation> There is no direction between them.</translation>
    </message>
    <message>
        <source>Uhol 1 je nula: body 1 a 2 by sa z nového bodu videli v tom istom smere, a z takého merania sa poloha nového bodu nedá určiť.</source>
        <translation>Angle 1 is zero: points 1 and 2 would be seen from the new point in the same direction, and such a measurement cannot fix the new point.</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alpha 1</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alpha 2</translation>
    </message>
    <message>
        <source>beta 1</source>
        <translation>beta 1</translation>
    </message>
    <message>
        <source>beta 2</source>
        <translation>beta 2</translation>
    </message>
    <message>
        <source>Uhol </source>
        <translation>The angle </translation>
    </message>
    <message>
        <source> je nula: daný bod by ležal na priamke 4–5 a lúče k nemu by sa nepretli.</source>
        <translation> is zero: the given point would lie on the line 4–5 and the rays to it would not intersect.</translation>
    </message>
    <message>
        <source>alfa 1 + beta 1 = </source>
        <translation>alpha 1 + beta 1 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 2 sú rovnobežné, takže sa v bode 2 nestretnú.</source>
        <translation>: the rays from points 4 and 5 to point 2 are parallel, so they do not meet at point 2.</translation>
    </message>
    <message>
        <source>alfa 2 + beta 2 = </source>
        <translation>alpha 2 + beta 2 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 1 sú rovnobežné, takže sa v bode 1 nestretnú.</source>
        <translation>: the rays from points 4 and 5 to point 1 are parallel, so they do not meet at point 1.</translation>
    </message>
    <message>
        <source>alfa 1 = alfa 2 a beta 1 = beta 2: body 1 a 2 by sa z bodov 4 a 5 videli v tých istých smeroch, teda na jednom mieste, hoci majú rôzne súradnice.</source>
        <translation>alpha 1 = alpha 2 and beta 1 = beta 2: points 1 and 2 would be seen from points 4 and 5 in the same directions, that is in one place, though their coordinates differ.</translation>
    </message>
    <message>
        <source>Z toho istého dôvodu sa nedá vypočítať ani uhol trojuholníka pri bode 2. Ďalšie hlásenie ukončí výpočet.</source>
        <translation>For the same reason the triangle&apos;s angle at point 2 cannot be computed either. The next message ends the computation.</translation>
    </message>
    <message>
        <source>Uhol trojuholníka pri bode 1 sa nedá vypočítať: jeho kosínus vyšiel mimo intervalu od −1 do 1.</source>
        <translation>The triangle&apos;s angle at point 1 cannot be computed: its cosine came out of the interval from −1 to 1.</translation>
    </message>
    <message>
        <source>, kláves </source>
        <translation>, key </translation>
    </message>
    <message>
        <source> v riadku </source>
        <translation> in row </translation>
    </message>
    <message>
        <source> tabuľky</source>
        <translation> of the table</translation>
    </message>
    <message>
        <source>, vypočítaná tlačidlom Rataj (</source>
        <translation>, computed by Compute (</translation>
    </message>
    <message>
        <source> zo stredných súradnicových chýb bodov (prvý rád): </source>
        <translation> from the points&apos; mean coordinate errors (first order): </translation>
    </message>
    <message>
        <source>.
Počíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9).</source>
        <translation>.
It is computed when Settings → Compute accuracy (F9) is on.</translation>
    </message>
    <message>
        <source> Smerník z bodu do toho istého bodu nie je určený a dĺžka je nulová. Zadajte súradnice dvoch rôznych bodov.</source>
        <translation> The bearing from a point to the same point is not defined and the distance is zero. Type the coordinates of two different points.</translation>
    </message>
    <message>
        <source>Body polygónu sa zadávajú do tabuľky v poradí po jeho obvode, v smere alebo proti smeru hodinových ručičiek, každý bod raz; strany polygónu sa potom nepretínajú. Opravte poradie alebo súradnice bodov v riadkoch, ktoré správa menuje, alebo pridajte chýbajúce body (Pridať bod).</source>
        <translation>The polygon&apos;s points are typed into the table in order around it, clockwise or anticlockwise, each point once; the polygon&apos;s sides then do not cross. Correct the order or the coordinates of the points in the rows the message names, or add the missing points (Add point).</translation>
    </message>
    <message>
        <source>Oprav riadok </source>
        <translation>Correct row </translation>
    </message>
    <message>
        <source> tabuľky ťahu; riadky idú v poradí ťahu: orientačný bod na začiatku (ak ho druh ťahu má), stanoviská od začiatku po koniec, orientačný bod na konci.</source>
        <translation> of the traverse&apos;s table; the rows go in the order of the traverse: the reference point at the start (when the kind of traverse has one), the stations from the start to the end, the reference point at the end.</translation>
    </message>
    <message>
        <source> sa teraz nezobrazuje, lebo presnosť bola zapnutá až po výbere úlohy; ukáže sa, keď úlohu zvolíte znova (</source>
        <translation> is not shown now, because accuracy was turned on after the task was chosen; it appears when you choose the task again (</translation>
    </message>
</context>
<context>
    <name>fileerror</name>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>je to pomenovaná rúra, nie obyčajný súbor</source>
        <translation>it is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>je to zariadenie, nie obyčajný súbor</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>je to soket, nie obyčajný súbor</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>nie je to obyčajný súbor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá zapísať: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo zapísať celý: %2.</source>
        <translation>The file “%1” could not be written whole: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
</context>
<context>
    <name>fromcoordinates</name>
    <message>
        <source>smerník z bodu 1 na bod 2: arctg ((Y2 − Y1) / (X2 − X1)) v kvadrante znamienok</source>
        <translation>bearing from point 1 to point 2: arctan ((Y2 − Y1) / (X2 − X1)) in the quadrant of the signs</translation>
    </message>
    <message>
        <source>dĺžka 1–2: √((Y2 − Y1)² + (X2 − X1)²)</source>
        <translation>distance 1–2: √((Y2 − Y1)² + (X2 − X1)²)</translation>
    </message>
    <message>
        <source>výmera podľa prvého Gaussovho vzorca: ½ Σ Xi (Yi+1 − Yi−1)</source>
        <translation>area by the first Gauss formula: ½ Σ Xi (Yi+1 − Yi−1)</translation>
    </message>
    <message>
        <source>výmera podľa druhého Gaussovho vzorca: ½ Σ Yi (Xi−1 − Xi+1)</source>
        <translation>area by the second Gauss formula: ½ Σ Yi (Xi−1 − Xi+1)</translation>
    </message>
    <message>
        <source>rozdiel oboch vzorcov: P1 − P2 (kontrola, len zaokrúhlenie)</source>
        <translation>difference of both formulas: P1 − P2 (a check, rounding only)</translation>
    </message>
    <message>
        <source>výmera: |P1 + P2| / 2</source>
        <translation>area: |P1 + P2| / 2</translation>
    </message>
    <message>
        <source>obvod: súčet dĺžok strán</source>
        <translation>perimeter: the sum of the sides&apos; lengths</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: polygón má </source>
        <translation>The area cannot be computed: the polygon has </translation>
    </message>
    <message>
        <source> bod</source>
        <translation> point</translation>
    </message>
    <message>
        <source> body</source>
        <translation> points</translation>
    </message>
    <message>
        <source>, potrebuje aspoň tri</source>
        <translation>, it needs at least three</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: body v riadkoch </source>
        <translation>The area cannot be computed: the points in rows </translation>
    </message>
    <message>
        <source> majú rovnaké súradnice</source>
        <translation> have the same coordinates</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: strana </source>
        <translation>The area cannot be computed: the side </translation>
    </message>
    <message>
        <source> sa vracia po strane </source>
        <translation> turns back along the side </translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: strany </source>
        <translation>The area cannot be computed: the sides </translation>
    </message>
    <message>
        <source> sa pretínajú alebo dotýkajú</source>
        <translation> cross or touch</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: polygón nemá plochu</source>
        <translation>The area cannot be computed: the polygon has no area</translation>
    </message>
</context>
<context>
    <name>generate</name>
    <message>
        <source>suradnice-batch generate</source>
        <translation>suradnice-batch generate</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Priečinok pre súbory triedy.</source>
        <translation>The folder for the class&apos;s files.</translation>
    </message>
    <message>
        <source>Rozsah súradníc: miestny (Y, X 1000–9000 m) alebo veľkosti S-JTSK (Y 400000–600000, X 1100000–1300000 m).</source>
        <translation>Range of coordinates: local (Y, X 1000–9000 m) or of S-JTSK size (Y 400000–600000, X 1100000–1300000 m).</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc Y [m].</source>
        <translation>Own range of the coordinates Y [m].</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc X [m].</source>
        <translation>Own range of the coordinates X [m].</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc [m], predvolene 100:2000, od 1 do 1000000.</source>
        <translation>Lengths of the sights and bases [m], by default 100:2000, from 1 to 1000000.</translation>
    </message>
    <message>
        <source>Počítať aj presnosť.</source>
        <translation>Compute the accuracy too.</translation>
    </message>
    <message>
        <source>mXY daných bodov [m], predvolene 0.02.</source>
        <translation>mXY of the given points [m], by default 0.02.</translation>
    </message>
    <message>
        <source>Stredná chyba uhla [gon], predvolene 0.001.</source>
        <translation>Mean error of an angle [gon], by default 0.001.</translation>
    </message>
    <message>
        <source>Stredná chyba dĺžky [m], predvolene 0.01.</source>
        <translation>Mean error of a distance [m], by default 0.01.</translation>
    </message>
    <message>
        <source>Uhly zaokrúhlené na 0.1 mgon (predvolene) alebo 1 mgon.</source>
        <translation>Angles rounded to 0.1 mgon (the default) or 1 mgon.</translation>
    </message>
    <message>
        <source>Pridať náhodné chyby podľa stredných chýb; súbory cvičení potom tieto stredné chyby uvádzajú aj bez --accuracy.</source>
        <translation>Add random errors by the mean errors; the exercise files then state these mean errors even without --accuracy.</translation>
    </message>
    <message>
        <source>Najväčšia mXY nového bodu [m]; predvolene trojnásobok mXY bodu určeného jednou najdlhšou zámerou.</source>
        <translation>The largest mXY of a new point [m]; by default three times the mXY of a point fixed by one longest sight.</translation>
    </message>
    <message>
        <source>Semeno (predvolene 1); to isté semeno dá tie isté cvičenia.</source>
        <translation>The seed (by default 1); the same seed gives the same exercises.</translation>
    </message>
    <message>
        <source>Všetky cvičenia v jednom súbore cvicenia.sur.</source>
        <translation>All exercises in one file cvicenia.sur.</translation>
    </message>
    <message>
        <source>Bez PDF zadaní a kľúča.</source>
        <translation>No PDF assignments and key.</translation>
    </message>
    <message>
        <source>Priečinok so súbormi skoršej triedy (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): nová trieda ich nahradí a tie, ktoré neprepíše, odstráni. Bez tejto voľby sa takýto priečinok odmietne.</source>
        <translation>A folder with the files of an earlier class (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): the new class replaces them and removes those it does not overwrite. Without this option such a folder is refused.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel kľúča (kluc.txt) a listov PDF: . (predvolený) alebo ,. Súbory cvičení majú vždy bodku.</source>
        <translation>Decimal separator of the numbers of the key (kluc.txt) and of the PDF sheets: . (the default) or ,. Exercise files always have a point.</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out FOLDER --task TASK=COUNT… [options]</translation>
    </message>
    <message>
        <source>Každý počet, rozsah a stredná chyba sa preverí skôr, než sa čokoľvek vytvorí; hodnota mimo svojich hraníc skončí kódom 2.</source>
        <translation>Every count, range and mean error is checked before anything is made; a value outside its bounds ends with status 2.</translation>
    </message>
    <message>
        <source>Nastavenia mimo hraníc, rozsahy, v ktorých sa nenájde dobrý útvar, priečinok, ktorý sa nedá vytvoriť, a priečinok so skoršou triedou bez --force skončia kódom 2 a nič nezapíšu; súbor triedy, ktorý sa nedá zapísať, kódom 1.</source>
        <translation>Settings outside their bounds, ranges in which no good figure is found, a folder that cannot be made and a folder with an earlier class without --force end with status 2 and write nothing; a class file that cannot be written, with status 1.</translation>
    </message>
    <message>
        <source>Nečakaný argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Zlá hodnota voľby --%1: %2.</source>
        <translation>Bad value of the option --%1: %2.</translation>
    </message>
    <message>
        <source>%1 nie je ÚLOHA=POČET.</source>
        <translation>%1 is not TASK=COUNT.</translation>
    </message>
    <message>
        <source>Chýba --out PRIEČINOK.</source>
        <translation>--out FOLDER is missing.</translation>
    </message>
    <message>
        <source>Chýba --task ÚLOHA=POČET.</source>
        <translation>--task TASK=COUNT is missing.</translation>
    </message>
    <message>
        <source>generate: </source>
        <translation>generate: </translation>
    </message>
    <message>
        <source>PDF potrebujú QGuiApplication (alebo použite --no-pdf).</source>
        <translation>The PDFs need a QGuiApplication (or use --no-pdf).</translation>
    </message>
    <message>
        <source>Priečinok %1 obsahuje súbory skoršej triedy (%2). Nová trieda ich nahradí s voľbou --force; inak zvoľte iný priečinok.</source>
        <translation>The folder %1 holds the files of an earlier class (%2). The new class replaces them with the option --force; else choose another folder.</translation>
    </message>
    <message>
        <source>Priečinok %1 sa nedá vytvoriť.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Vytvorených </source>
        <translation>Made </translation>
    </message>
    <message>
        <source> cvičení (semeno </source>
        <translation> exercises (seed </translation>
    </message>
    <message>
        <source>Úloha (</source>
        <translation>The task (</translation>
    </message>
    <message>
        <source> alebo 1–</source>
        <translation> or 1–</translation>
    </message>
    <message>
        <source>) a počet cvičení; opakuje sa, alebo rajon=3,nazad=2. Najviac 1000 cvičení spolu.</source>
        <translation>) and the number of exercises; repeated, or rajon=3,nazad=2. At most 1000 exercises in all.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Zoznam študentov (CSV alebo text, jeden na riadok: meno;id, id nepovinné): každý dostane jedno cvičenie so svojím menom. --task potom môže menovať úlohy bez počtov (rajon,nazad): trieda sa rozdelí medzi ne v ich poradí; s počtami musia dať spolu toľko cvičení, koľko je študentov.</source>
        <translation>A list of students (CSV or text, one a line: name;id, the id optional): each gets one exercise with their name. --task may then name tasks without counts (rajon,nazad): the class is shared among them in their order; with counts they must give as many exercises as there are students.</translation>
    </message>
    <message>
        <source>Trieda na odovzdanie: súbory študentov bez výsledkov a bez čohokoľvek, z čoho by výsledky vyplynuli okrem daných a meraných hodnôt; hodnoty programu má iba kľúč.</source>
        <translation>A class to hand in: the students&apos; files without the results and without anything the results would follow from but the given and measured values; only the key has the program&apos;s values.</translation>
    </message>
    <message>
        <source>S --hand-in: kontrola bez kľúča smie študentovi povedať, či je jeho hodnota správna (hodnotu programu neukáže nikdy).</source>
        <translation>With --hand-in: the check without the key may tell a student whether a value is right (it never shows the program&apos;s value).</translation>
    </message>
    <message>
        <source>Triedu aj ako kvíz Moodle XML do tohto súboru: numerická otázka za každé cvičenie a hľadanú veličinu, s toleranciou kontroly.</source>
        <translation>The class also as a Moodle XML quiz into this file: a numerical question per exercise and sought quantity, with the check&apos;s tolerance.</translation>
    </message>
    <message>
        <source>Predmet v hlavičke listov zadaní a kategória kvízu Moodle.</source>
        <translation>The course in the heading of the assignment sheets and the category of the Moodle quiz.</translation>
    </message>
    <message>
        <source>Dátum v hlavičke listov zadaní.</source>
        <translation>The date in the heading of the assignment sheets.</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --roster ZOZNAM --task ÚLOHA… [voľby]</source>
        <translation>suradnice-batch generate --out FOLDER --roster LIST --task TASK… [options]</translation>
    </message>
    <message>
        <source>Voľba --roster potrebuje názov súboru.</source>
        <translation>The option --roster needs a file name.</translation>
    </message>
    <message>
        <source>S --roster majú úlohy buď všetky počty, alebo žiadne (trieda sa rozdelí medzi ne).</source>
        <translation>With --roster the tasks have either all counts or none (the class is shared among them).</translation>
    </message>
    <message>
        <source>Voľba --self-check patrí k --hand-in.</source>
        <translation>The option --self-check goes with --hand-in.</translation>
    </message>
    <message>
        <source>Voľba --moodle potrebuje názov súboru.</source>
        <translation>The option --moodle needs a file name.</translation>
    </message>
    <message>
        <source>Kvíz %1 by prepísal súbor %2.</source>
        <translation>The quiz %1 would overwrite the file %2.</translation>
    </message>
    <message>
        <source>, na odovzdanie</source>
        <translation>, to hand in</translation>
    </message>
    <message>
        <source>úloha=počet</source>
        <translation>task=count</translation>
    </message>
    <message>
        <source>Vytvorí cvičenia pre triedu zo semena: súbor cvičenia pre každého študenta (alebo jeden so všetkými), kľúč s výsledkami a protokolmi (kluc.sur, kluc.txt) a listy PDF so zadaniami a s kľúčom. Čísla volieb sa píšu s desatinnou bodkou.</source>
        <translation>Makes a class&apos;s exercises from a seed: an exercise file for each student (or one with all of them), a key with the results and protocols (kluc.sur, kluc.txt) and PDF sheets with the assignments and the key. The options&apos; numbers are written with a decimal point.</translation>
    </message>
    <message>
        <source>voľba=číslo</source>
        <translation>option=number</translation>
    </message>
    <message>
        <source>Voľba úlohy číslom možnosti od 0 alebo * pre náhodnú v každom cvičení; opakuje sa. Ťah: druh=0 pripojený obojstranne orientovaný, 1 orientovaný na začiatku, 2 na konci, 3 neorientovaný, 4 uzavretý, 5 voľný; uhly=0 ľavostranné, 1 pravostranné.</source>
        <translation>A task option by the number of its choice from 0, or * for a random one in each exercise; repeated. Traverse: druh=0 connected and oriented at both ends, 1 oriented at the start, 2 at the end, 3 not oriented, 4 closed, 5 open; uhly=0 left angles, 1 right angles.</translation>
    </message>
    <message>
        <source>Voľba --option má tvar voľba=číslo, nie %1.</source>
        <translation>The option --option has the form option=number, not %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Súradnice: výpočet súradníc bodov v rovinnej geodézii.</source>
        <translation>Súradnice: coordinates of points in plane surveying.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Cvičenie (.sur), ktoré sa otvorí pri štarte.</source>
        <translation>An exercise (.sur) to open at the start.</translation>
    </message>
    <message>
        <source>[súbor]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Program otvorí naraz len jeden súbor.</source>
        <translation>The program opens only one file at a time.</translation>
    </message>
    <message>
        <source>suradnice-batch: štandardné prúdy sa nedajú otvoriť.
</source>
        <translation>suradnice-batch: the standard streams cannot be opened.
</translation>
    </message>
</context>
<context>
    <name>marks</name>
    <message>
        <source>uhly a smerníky</source>
        <translation>angles and bearings</translation>
    </message>
    <message>
        <source>dĺžky</source>
        <translation>distances</translation>
    </message>
    <message>
        <source>rozdiely súradníc a iné súradnice výpočtu</source>
        <translation>coordinate differences and other coordinates of the computation</translation>
    </message>
    <message>
        <source>bezrozmerné veličiny</source>
        <translation>dimensionless quantities</translation>
    </message>
    <message>
        <source>prvky presnosti (rozptyly, mXY, polosi elipsy)</source>
        <translation>accuracy elements (variances, mXY, semi-axes of the ellipse)</translation>
    </message>
    <message>
        <source>uhly elipsy (2θ, ROT)</source>
        <translation>angles of the ellipse (2θ, ROT)</translation>
    </message>
    <message>
        <source>súradnice nových bodov</source>
        <translation>coordinates of the new points</translation>
    </message>
    <message>
        <source>výmery</source>
        <translation>areas</translation>
    </message>
    <message>
        <source>“: body majú byť číslo od 0 do 100 (s desatinnou bodkou).</source>
        <translation>”: the points must be a number from 0 to 100 (with a decimal point).</translation>
    </message>
    <message>
        <source>“ nie je DRUH=BODY (druhy: </source>
        <translation>” is not KIND=POINTS (kinds: </translation>
    </message>
</context>
<context>
    <name>markssheet</name>
    <message>
        <source>Známky triedy</source>
        <translation>The class&apos;s marks</translation>
    </message>
    <message>
        <source>%1 študentov</source>
        <translation>%1 students</translation>
    </message>
    <message>
        <source>Body za veličinu: </source>
        <translation>Points per quantity: </translation>
    </message>
    <message>
        <source>. Následok skoršej chyby body neuberá.</source>
        <translation>. A consequence of an earlier error takes no points.</translation>
    </message>
    <message>
        <source> Najviac chýb: %1 (%2, úloha %3) – %4 z %5 študentov.</source>
        <translation> Most errors: %1 (%2, task %3) – %4 of %5 students.</translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>task</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>chybné</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>následky</source>
        <translation>consequences</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>prvá chyba</source>
        <translation>first error</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>no.</translation>
    </message>
</context>
<context>
    <name>moodlexml</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Cvičenie č. %1</source>
        <translation>&lt;p&gt;&lt;b&gt;Exercise no. %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dané body:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č. b.&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;</source>
        <translation>&lt;p&gt;Given points:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;pt. no.&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;p&gt;Merané hodnoty:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;čo sa meralo&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;</source>
        <translation>&lt;/table&gt;&lt;p&gt;Measured values:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;quantity&lt;/th&gt;&lt;th&gt;what was measured&lt;/th&gt;&lt;th&gt;value&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th&gt;stredná chyba&lt;/th&gt;</source>
        <translation>&lt;th&gt;mean error&lt;/th&gt;</translation>
    </message>
    <message>
        <source>Súradnice</source>
        <translation>Súradnice</translation>
    </message>
    <message>
        <source>Cvičenie %1%2 – %3</source>
        <translation>Exercise %1%2 – %3</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vypočítajte %1 (%2)</source>
        <translation>&lt;p&gt;Compute %1 (%2)</translation>
    </message>
    <message>
        <source>, od 0 do 200 gon</source>
        <translation>, from 0 to 200 gon</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source>M   bez rozmeru – všetky body v jednom mieste</source>
        <translation>M   no extent – all points in one place</translation>
    </message>
    <message>
        <source>M   bez mierky – obrazec sa nedá zobraziť v mierke</source>
        <translation>M   no scale – the figure cannot be shown to scale</translation>
    </message>
    <message>
        <source> Prvky strednej elipsy chýb:</source>
        <translation> Elements of the mean error ellipse:</translation>
    </message>
    <message>
        <source>č.b. { A[mm]  B[mm]  ROT[grad] }</source>
        <translation>pt. { A[mm]  B[mm]  ROT[grad] }</translation>
    </message>
    <message>
        <source>M   1 : </source>
        <translation>M   1 : </translation>
    </message>
    <message>
        <source>č.b.  [ Y   X ]</source>
        <translation>pt.  [ Y   X ]</translation>
    </message>
    <message>
        <source> Odchýlka uzáveru v bode </source>
        <translation> Misclosure at point </translation>
    </message>
    <message>
        <source> m, zväčšená </source>
        <translation> m, magnified </translation>
    </message>
</context>
<context>
    <name>planexport</name>
    <message>
        <source>Súradnice: polohopisný plán v mierke %1</source>
        <translation>Súradnice: situation plan at the scale %1</translation>
    </message>
    <message>
        <source>Na obrázok %1 × %2 bodov nie je dosť pamäte.</source>
        <translation>There is not enough memory for a picture of %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť ako PNG.</source>
        <translation>The picture cannot be saved as PNG.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Obrázok má %1 × %2 bodov; program číta obrázky najviac do %3 × %3 bodov.</source>
        <translation>The picture has %1 × %2 pixels; the program reads pictures of at most %3 × %3 pixels.</translation>
    </message>
    <message>
        <source>Na obrázok nie je dosť pamäte.</source>
        <translation>There is not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>The printing could not be started</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť.</source>
        <translation>The printing could not be started.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá tlačí: %1.</source>
        <translation>The part of the program that prints is missing: %1.</translation>
    </message>
</context>
<context>
    <name>pointfile</name>
    <message>
        <source>nie je text v kódovaní UTF-8</source>
        <translation>is not a text in UTF-8</translation>
    </message>
    <message>
        <source>obsahuje riadiaci znak</source>
        <translation>holds a control character</translation>
    </message>
    <message>
        <source> je mimo rozsahu čísel</source>
        <translation> is outside the range of numbers</translation>
    </message>
    <message>
        <source> chýba</source>
        <translation> is missing</translation>
    </message>
    <message>
        <source> nie je číslo s desatinnou </source>
        <translation> is not a number with the decimal </translation>
    </message>
    <message>
        <source>čiarkou</source>
        <translation>a comma</translation>
    </message>
    <message>
        <source>hlavička uvádza X pred Y; stĺpce sa čítajú v poradí číslo, Y, X</source>
        <translation>the header names X before Y; the columns are read in the order number, Y, X</translation>
    </message>
    <message>
        <source>stĺpec</source>
        <translation>column</translation>
    </message>
    <message>
        <source>stĺpce</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>stĺpcov</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>má </source>
        <translation>has </translation>
    </message>
    <message>
        <source>; čítajú sa číslo bodu, Y, X, prípadne Z a kód</source>
        <translation>; read are the point number, Y, X, and Z and a code if any</translation>
    </message>
    <message>
        <source>úvodzovky nie sú uzavreté</source>
        <translation>the quotation marks are not closed</translation>
    </message>
    <message>
        <source>chýba číslo bodu</source>
        <translation>the point number is missing</translation>
    </message>
    <message>
        <source>číslo bodu je dlhšie ako </source>
        <translation>the point number is longer than </translation>
    </message>
    <message>
        <source> bajtov</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>kód je dlhší ako </source>
        <translation>the code is longer than </translation>
    </message>
    <message>
        <source>číslo bodu </source>
        <translation>point number </translation>
    </message>
    <message>
        <source> je už na riadku </source>
        <translation> is already on line </translation>
    </message>
    <message>
        <source>riadok </source>
        <translation>line </translation>
    </message>
    <message>
        <source>súbor neobsahuje žiadny bod</source>
        <translation>the file holds no point</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>code</translation>
    </message>
    <message>
        <source>kód
</source>
        <translation>code
</translation>
    </message>
</context>
<context>
    <name>pointlist</name>
    <message>
        <source>zadaný</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>importovaný</source>
        <translation>imported</translation>
    </message>
    <message>
        <source>vypočítaný</source>
        <translation>computed</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Práca bola zrušená.</source>
        <translation>The work was cancelled.</translation>
    </message>
</context>
<context>
    <name>protocol</name>
    <message>
        <source>rozptyl súradnice X</source>
        <translation>variance of the coordinate X</translation>
    </message>
    <message>
        <source>rozptyl súradnice Y</source>
        <translation>variance of the coordinate Y</translation>
    </message>
    <message>
        <source>kovariancia X a Y</source>
        <translation>covariance of X and Y</translation>
    </message>
    <message>
        <source>Údaje o výpočte</source>
        <translation>About the computation</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Presnosť</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>počíta sa</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>nepočíta sa</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>Dané hodnoty</source>
        <translation>Given values</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Given points</translation>
    </message>
    <message>
        <source>meraná veličina</source>
        <translation>measured quantity</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>Merané hodnoty</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>význam</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>Medzivýsledky</source>
        <translation>Intermediate results</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil pred prvým medzivýsledkom.</source>
        <translation>The computation stopped before the first intermediate result.</translation>
    </message>
    <message>
        <source>V poradí výpočtu</source>
        <translation>In the order of the computation</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nové body</source>
        <translation>New points</translation>
    </message>
    <message>
        <source>Kontrola výpočtom späť</source>
        <translation>Check by back computation</translation>
    </message>
    <message>
        <source>Merané hodnoty vypočítané znova z výsledku a daných bodov; rozdiel je zadaná mínus vypočítaná hodnota.</source>
        <translation>The measured values computed again from the result and the given points; the difference is the value typed minus the computed one.</translation>
    </message>
    <message>
        <source>zadaná</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>vypočítaná</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>Matica A (derivácie meraných veličín podľa hľadaných súradníc)</source>
        <translation>Matrix A (derivatives of the measured quantities by the sought coordinates)</translation>
    </message>
    <message>
        <source>Matica B (derivácie podľa daných súradníc)</source>
        <translation>Matrix B (derivatives by the given coordinates)</translation>
    </message>
    <message>
        <source>Kovariančná matica meraných veličín Ql</source>
        <translation>Covariance matrix of the measured quantities Ql</translation>
    </message>
    <message>
        <source>Kovariančná matica daných súradníc Qc</source>
        <translation>Covariance matrix of the given coordinates Qc</translation>
    </message>
    <message>
        <source>Kovariančná matica nových bodov Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</source>
        <translation>Covariance matrix of the new points Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</translation>
    </message>
    <message>
        <source>Riadky uhlov sú v radiánoch na meter, ich rozptyly v radiánoch na druhú; ostatné v metroch.</source>
        <translation>The rows of angles are in radians per metre, their variances in radians squared; the others in metres.</translation>
    </message>
    <message>
        <source>Prvky presnosti</source>
        <translation>Accuracy elements</translation>
    </message>
    <message>
        <source>Diagnostika útvaru</source>
        <translation>Diagnostics of the figure</translation>
    </message>
    <message>
        <source>Rajón nemá kritickú polohu; útvar sa neposudzuje.</source>
        <translation>The polar point has no critical position; the figure is not judged.</translation>
    </message>
    <message>
        <source>ukazovateľ</source>
        <translation>indicator</translation>
    </message>
    <message>
        <source>posúdenie</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>slabý</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>dobrý</source>
        <translation>good</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY = √((qXX + qYY)/2) sa porovnáva s hranicou </source>
        <translation>The mean coordinate error mXY = √((qXX + qYY)/2) is compared with the limit </translation>
    </message>
    <message>
        <source>hranica [m]</source>
        <translation>limit [m]</translation>
    </message>
    <message>
        <source>nedá sa posúdiť</source>
        <translation>cannot be judged</translation>
    </message>
    <message>
        <source>Výpočet sa nepodaril</source>
        <translation>The computation failed</translation>
    </message>
    <message>
        <source>Posledný výpočet skončil chybou; protokol preto neuvádza výsledok. Program ohlásil:</source>
        <translation>The last computation ended in an error; the protocol therefore states no result. The program reported:</translation>
    </message>
    <message>
        <source>Chybný text je v poli </source>
        <translation>The wrong text is in the field </translation>
    </message>
    <message>
        <source>Hodnoty študenta</source>
        <translation>The student&apos;s values</translation>
    </message>
    <message>
        <source>Hodnoty, ktoré zapísal študent, porovnané s hodnotami programu. Tolerancie: </source>
        <translation>The values the student typed, compared with the program&apos;s values. Tolerances: </translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source> – tu sa výpočet pokazil</source>
        <translation> – here the computation went wrong</translation>
    </message>
    <message>
        <source>Výpočet sa pokazil v kroku </source>
        <translation>The computation went wrong at step </translation>
    </message>
    <message>
        <source>, bod </source>
        <translation>, point </translation>
    </message>
    <message>
        <source>Protokol výpočtu – </source>
        <translation>Computation protocol – </translation>
    </message>
    <message>
        <source>Mapa presnosti</source>
        <translation>Accuracy map</translation>
    </message>
    <message>
        <source>Protokol výpočtu – cvičenie č. </source>
        <translation>Computation protocol – exercise no. </translation>
    </message>
    <message>
        <source>Cvičenie</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Cvičenie sa nedá prečítať</source>
        <translation>The exercise cannot be read</translation>
    </message>
    <message>
        <source>Cvičenie sa zo súboru nedá prečítať, preto sa nepočítalo a protokol neuvádza hodnoty ani výsledok. Program ohlásil:</source>
        <translation>The exercise cannot be read from the file, so it was not computed and the protocol states no values and no result. The program reported:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;sk&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;en&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</translation>
    </message>
    <message>
        <source> – pokračovanie</source>
        <translation> – continued</translation>
    </message>
    <message>
        <source>č. b.</source>
        <translation>pt. no.</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>rozdiel</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>hranice</source>
        <translation>bounds</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>vyhovuje</source>
        <translation>meets it</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>does not meet it</translation>
    </message>
    <message>
        <source>Po bodoch</source>
        <translation>By points</translation>
    </message>
    <message>
        <source>Vypočítané hodnoty</source>
        <translation>Computed values</translation>
    </message>
    <message>
        <source>Stredné chyby vypočítaných hodnôt sa šíria v prvom ráde zo stredných súradnicových chýb bodov: mXY bodu je stredná chyba jeho Y aj X, chyby nie sú korelované; m² = Σ ((∂f/∂Yi)² + (∂f/∂Xi)²) · mXYi².</source>
        <translation>The mean errors of the computed values propagate to first order from the points&apos; mean coordinate errors: a point&apos;s mXY is the mean error of both its Y and X, the errors are not correlated; m² = Σ ((∂f/∂Yi)² + (∂f/∂Xi)²) · mXYi².</translation>
    </message>
    <message>
        <source>Úloha počíta len zo súradníc; útvar sa neposudzuje.</source>
        <translation>The task computes from coordinates only; the figure is not judged.</translation>
    </message>
    <message>
        <source>stredná chyba: </source>
        <translation>mean error: </translation>
    </message>
</context>
<context>
    <name>replacefile</name>
    <message>
        <source>chyba </source>
        <translation>error </translation>
    </message>
</context>
<context>
    <name>roster</name>
    <message>
        <source>Riadok </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>: za úvodzovkami bunky je ešte text.</source>
        <translation>: more text follows the cell&apos;s quotation marks.</translation>
    </message>
    <message>
        <source>: úvodzovky sa neuzatvárajú.</source>
        <translation>: the quotation marks are not closed.</translation>
    </message>
    <message>
        <source>text nie je v UTF-8 alebo má riadiaci znak.</source>
        <translation>the text is not UTF-8 or has a control character.</translation>
    </message>
    <message>
        <source>má byť meno a najviac jedno id (meno;id).</source>
        <translation>must be a name and at most one id (name;id).</translation>
    </message>
    <message>
        <source>chýba meno.</source>
        <translation>the name is missing.</translation>
    </message>
    <message>
        <source>meno je dlhšie ako </source>
        <translation>the name is longer than </translation>
    </message>
    <message>
        <source> bajtov.</source>
        <translation> bytes.</translation>
    </message>
    <message>
        <source>id je dlhšie ako </source>
        <translation>the id is longer than </translation>
    </message>
    <message>
        <source>“ už v zozname je; rovnaké mená rozlíšte id.</source>
        <translation>” is in the list already; tell equal names apart by an id.</translation>
    </message>
    <message>
        <source>Zoznam má viac ako </source>
        <translation>The list has more than </translation>
    </message>
    <message>
        <source> študentov.</source>
        <translation> students.</translation>
    </message>
    <message>
        <source>Zoznam neobsahuje žiadneho študenta.</source>
        <translation>The list holds no student.</translation>
    </message>
</context>
<context>
    <name>rosterfile</name>
    <message>
        <source>Zoznam študentov „%1“ je väčší ako %2 MiB.</source>
        <translation>The list of students “%1” is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Zoznam študentov „%1“: %2</source>
        <translation>The list of students “%1”: %2</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>spojnica daných bodov</source>
        <translation>line between given points</translation>
    </message>
    <message>
        <source>zámera</source>
        <translation>sight</translation>
    </message>
    <message>
        <source>zámera z určovaného bodu</source>
        <translation>sight from the point being fixed</translation>
    </message>
    <message>
        <source>spojnica určovaných bodov</source>
        <translation>line between the points being fixed</translation>
    </message>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu</source>
        <translation>The plan is not drawn yet – compute the task first</translation>
    </message>
    <message>
        <source>Plán nemá rozmer – všetky body sú v jednom mieste</source>
        <translation>The plan has no extent – all points are in one place</translation>
    </message>
    <message>
        <source>Obrazec sa nedá zobraziť v mierke</source>
        <translation>The figure cannot be shown to scale</translation>
    </message>
    <message>
        <source>Obrazec sa nezmestí na hárok </source>
        <translation>The figure does not fit on the sheet </translation>
    </message>
    <message>
        <source> ani v mierke </source>
        <translation> even at the scale </translation>
    </message>
    <message>
        <source>Obrazec sa v mierke </source>
        <translation>At the scale </translation>
    </message>
    <message>
        <source> nezmestí na hárok </source>
        <translation> the figure does not fit on the sheet </translation>
    </message>
    <message>
        <source>; najväčšia mierka, v ktorej sa zmestí, je </source>
        <translation>; the largest scale at which it fits is </translation>
    </message>
    <message>
        <source>Polohopisný plán – </source>
        <translation>Situation plan – </translation>
    </message>
    <message>
        <source>M </source>
        <translation>M </translation>
    </message>
    <message>
        <source>Dátum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Súbor: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Vypracoval: </source>
        <translation>Drawn by: </translation>
    </message>
    <message>
        <source>č.b.</source>
        <translation>pt.</translation>
    </message>
    <message>
        <source>Y [m]</source>
        <translation>Y [m]</translation>
    </message>
    <message>
        <source>X [m]</source>
        <translation>X [m]</translation>
    </message>
    <message>
        <source>Prvky strednej elipsy chýb</source>
        <translation>Elements of the mean error ellipse</translation>
    </message>
    <message>
        <source>A [mm]</source>
        <translation>A [mm]</translation>
    </message>
    <message>
        <source>B [mm]</source>
        <translation>B [mm]</translation>
    </message>
    <message>
        <source>ROT [g]</source>
        <translation>ROT [g]</translation>
    </message>
    <message>
        <source>stredná elipsa chýb, zväčšená </source>
        <translation>mean error ellipse, magnified </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Mierka </source>
        <translation>Scale </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>odchýlka uzáveru, zväčšená </source>
        <translation>misclosure, magnified </translation>
    </message>
</context>
<context>
    <name>solutions</name>
    <message>
        <source>tg σ1</source>
        <translation>tan σ1</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 1</source>
        <translation>tangent of the bearing from point 1</translation>
    </message>
    <message>
        <source>tg σ2</source>
        <translation>tan σ2</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 2</source>
        <translation>tangent of the bearing from point 2</translation>
    </message>
    <message>
        <source>prírastok X od bodu 1: ((Y1 − Y2) − (X1 − X2)·tg σ2) / (tg σ2 − tg σ1)</source>
        <translation>increment of X from point 1: ((Y1 − Y2) − (X1 − X2)·tan σ2) / (tan σ2 − tan σ1)</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 2</source>
        <translation>bearing from point 1 to point 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol</source>
        <translation>bearing from point 1 to the new point: σ12 + angle</translation>
    </message>
    <message>
        <source>smerník 1, zredukovaný do &lt;0, 400)</source>
        <translation>bearing 1, reduced into &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník 2, zredukovaný do &lt;0, 400)</source>
        <translation>bearing 2, reduced into &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 1</source>
        <translation>bearing from point 2 to point 1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + uhol 2</source>
        <translation>bearing from point 2 to the new point: σ21 + angle 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol 1</source>
        <translation>bearing from point 1 to the new point: σ12 + angle 1</translation>
    </message>
    <message>
        <source>dĺžka 1–2</source>
        <translation>distance 1–2</translation>
    </message>
    <message>
        <source>uhol pri bode 1 z kosínusovej vety</source>
        <translation>angle at point 1 by the cosine rule</translation>
    </message>
    <message>
        <source>uhol pri bode 2 z kosínusovej vety</source>
        <translation>angle at point 2 by the cosine rule</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + ω2</source>
        <translation>bearing from point 2 to the new point: σ21 + ω2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 − ω1</source>
        <translation>bearing from point 1 to the new point: σ12 − ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 3</source>
        <translation>bearing from point 2 to point 3</translation>
    </message>
    <message>
        <source>dĺžka 2–3</source>
        <translation>distance 2–3</translation>
    </message>
    <message>
        <source>smerník z bodu 3 na bod 2</source>
        <translation>bearing from point 3 to point 2</translation>
    </message>
    <message>
        <source>uhol pri bode 2 medzi smermi na body 1 a 3: σ12 − σ32</source>
        <translation>angle at point 2 between the directions to points 1 and 3: σ12 − σ32</translation>
    </message>
    <message>
        <source>polovičný súčet uhlov pri bodoch 1 a 3: (400 − δ − ω1 − ω2) / 2</source>
        <translation>half the sum of the angles at points 1 and 3: (400 − δ − ω1 − ω2) / 2</translation>
    </message>
    <message>
        <source>pomocný uhol: tg μ = s12·sin ω2 / (s23·sin ω1)</source>
        <translation>auxiliary angle: tan μ = s12·sin ω2 / (s23·sin ω1)</translation>
    </message>
    <message>
        <source>tg H</source>
        <translation>tan H</translation>
    </message>
    <message>
        <source>tangens H</source>
        <translation>tangent of H</translation>
    </message>
    <message>
        <source>pomocný uhol zväčšený o 50 gon</source>
        <translation>auxiliary angle increased by 50 gon</translation>
    </message>
    <message>
        <source>polovičný rozdiel uhlov pri bodoch 1 a 3: tg Δ = tg H / tg(μ + 50)</source>
        <translation>half the difference of the angles at points 1 and 3: tan Δ = tan H / tan(μ + 50)</translation>
    </message>
    <message>
        <source>uhol pri bode 1 v trojuholníku 1–2–4: H + Δ</source>
        <translation>angle at point 1 in the triangle 1–2–4: H + Δ</translation>
    </message>
    <message>
        <source>uhol pri bode 2 v trojuholníku 1–2–4: 200 − φ − ω1</source>
        <translation>angle at point 2 in the triangle 1–2–4: 200 − φ − ω1</translation>
    </message>
    <message>
        <source>dĺžka 1–4 zo sínusovej vety: s12·sin ε / sin ω1</source>
        <translation>distance 1–4 by the sine rule: s12·sin ε / sin ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 4: σ12 + φ</source>
        <translation>bearing from point 1 to point 4: σ12 + φ</translation>
    </message>
    <message>
        <source>cotg α1</source>
        <translation>cot α1</translation>
    </message>
    <message>
        <source>kotangens uhla α1</source>
        <translation>cotangent of the angle α1</translation>
    </message>
    <message>
        <source>cotg α2</source>
        <translation>cot α2</translation>
    </message>
    <message>
        <source>kotangens uhla α2</source>
        <translation>cotangent of the angle α2</translation>
    </message>
    <message>
        <source>cotg β1</source>
        <translation>cot β1</translation>
    </message>
    <message>
        <source>kotangens uhla β1</source>
        <translation>cotangent of the angle β1</translation>
    </message>
    <message>
        <source>cotg β2</source>
        <translation>cot β2</translation>
    </message>
    <message>
        <source>kotangens uhla β2</source>
        <translation>cotangent of the angle β2</translation>
    </message>
    <message>
        <source>cotg α2 + cotg β2</source>
        <translation>cot α2 + cot β2</translation>
    </message>
    <message>
        <source>cotg α1 + cotg β1</source>
        <translation>cot α1 + cot β1</translation>
    </message>
    <message>
        <source>100·cotg α1/S1 − 100·cotg α2/S</source>
        <translation>100·cot α1/S1 − 100·cot α2/S</translation>
    </message>
</context>
<context>
    <name>stagedfiles</name>
    <message>
        <source>Súbor „%1“ sa nedá zapísať: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo zapísať celý: %2.</source>
        <translation>The file “%1” could not be written whole: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
</context>
<context>
    <name>tasks</name>
    <message>
        <source>Rajón</source>
        <translation>Polar point</translation>
    </message>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 (stanovisko) k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 1 (the station) to the new point 4, in metres</translation>
    </message>
    <message>
        <source>Uhol na bode 1 od bodu 2 k novému bodu 4</source>
        <translation>Angle at point 1 from point 2 to the new point 4</translation>
    </message>
    <message>
        <source>dĺžka 1–4</source>
        <translation>distance 1–4</translation>
    </message>
    <message>
        <source>uhol pri 1</source>
        <translation>angle at 1</translation>
    </message>
    <message>
        <source>Výpočet súradníc bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source> – stanovisko</source>
        <translation> – station</translation>
    </message>
    <message>
        <source> – orientačný bod</source>
        <translation> – reference point</translation>
    </message>
    <message>
        <source>Pretínanie napred z orientovaných smerov</source>
        <translation>Forward intersection from bearings</translation>
    </message>
    <message>
        <source>smernik 1</source>
        <translation>bearing 1</translation>
    </message>
    <message>
        <source>Smerník z bodu 1 k novému bodu 4</source>
        <translation>Bearing from point 1 to the new point 4</translation>
    </message>
    <message>
        <source>smerník 2</source>
        <translation>bearing 2</translation>
    </message>
    <message>
        <source>Smerník z bodu 2 k novému bodu 4</source>
        <translation>Bearing from point 2 to the new point 4</translation>
    </message>
    <message>
        <source>uhol pri 2</source>
        <translation>angle at 2</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon.</source>
        <translation>the lines from points 1 and 2 intersect at point 4 at an angle of 0 or 200 gon.</translation>
    </message>
    <message>
        <source>Pretínanie napred z uhlov</source>
        <translation>Forward intersection from angles</translation>
    </message>
    <message>
        <source>uhol 1</source>
        <translation>angle 1</translation>
    </message>
    <message>
        <source>uhol 2</source>
        <translation>angle 2</translation>
    </message>
    <message>
        <source>Uhol na bode 2 od bodu 1 k novému bodu 4</source>
        <translation>Angle at point 2 from point 1 to the new point 4</translation>
    </message>
    <message>
        <source>Pretínanie napred z dĺžok</source>
        <translation>Forward intersection from distances</translation>
    </message>
    <message>
        <source>dlzka 1</source>
        <translation>distance 1</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 1 to the new point 4, in metres</translation>
    </message>
    <message>
        <source>dlzka 2</source>
        <translation>distance 2</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 2 k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 2 to the new point 4, in metres</translation>
    </message>
    <message>
        <source>dĺžka 2–4</source>
        <translation>distance 2–4</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú.</source>
        <translation>the circles about points 1 and 2 touch at point 4.</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú</source>
        <translation>the circles about points 1 and 2 touch at point 4</translation>
    </message>
    <message>
        <source>Pretínanie nazad</source>
        <translation>Resection</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 1 k bodu 2</source>
        <translation>Angle at the new point 4 from point 1 to point 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 2 k bodu 3</source>
        <translation>Angle at the new point 4 from point 2 to point 3</translation>
    </message>
    <message>
        <source>ω1</source>
        <translation>ω1</translation>
    </message>
    <message>
        <source>ω2</source>
        <translation>ω2</translation>
    </message>
    <message>
        <source>bod 4 leží na nebezpečnej kružnici cez body 1, 2 a 3.</source>
        <translation>point 4 lies on the danger circle through points 1, 2 and 3.</translation>
    </message>
    <message>
        <source>bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3</source>
        <translation>point 4 lies on the danger circle that passes through points 1, 2 and 3</translation>
    </message>
    <message>
        <source> – daný bod, pozorovaný z nového bodu 4</source>
        <translation> – given point, observed from the new point 4</translation>
    </message>
    <message>
        <source>Hansenova úloha</source>
        <translation>Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>Riešenie Hansenovej úlohy</source>
        <translation>Solution of Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alpha 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 2</source>
        <translation>Angle at the new point 4 from point 5 to point 2</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alpha 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 1</source>
        <translation>Angle at the new point 4 from point 5 to point 1</translation>
    </message>
    <message>
        <source>beta 1</source>
        <translation>beta 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 2 k bodu 4</source>
        <translation>Angle at the new point 5 from point 2 to point 4</translation>
    </message>
    <message>
        <source>beta 2</source>
        <translation>beta 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 1 k bodu 4</source>
        <translation>Angle at the new point 5 from point 1 to point 4</translation>
    </message>
    <message>
        <source>β2</source>
        <translation>β2</translation>
    </message>
    <message>
        <source>β1</source>
        <translation>β1</translation>
    </message>
    <message>
        <source>α1</source>
        <translation>α1</translation>
    </message>
    <message>
        <source>α2</source>
        <translation>α2</translation>
    </message>
    <message>
        <source>podmienky merania sú v bode 4 rovnobežné.</source>
        <translation>the measurement conditions are parallel at point 4.</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon</source>
        <translation>the lines from points 1 and 2 intersect at point 4 at an angle of 0 or 200 gon</translation>
    </message>
    <message>
        <source>Smerník a dĺžka</source>
        <translation>Bearing and distance</translation>
    </message>
    <message>
        <source>Výpočet smerníka a dĺžky z pravouhlých súradníc</source>
        <translation>Bearing and distance from rectangular coordinates</translation>
    </message>
    <message>
        <source> – začiatok strany</source>
        <translation> – start of the side</translation>
    </message>
    <message>
        <source> – koniec strany</source>
        <translation> – end of the side</translation>
    </message>
    <message>
        <source>σ12 [gon]</source>
        <translation>σ12 [gon]</translation>
    </message>
    <message>
        <source>Smerník z bodu 1 na bod 2</source>
        <translation>Bearing from point 1 to point 2</translation>
    </message>
    <message>
        <source>mσ12 = √(mXY1² + mXY2²) / s12 · 200/π</source>
        <translation>mσ12 = √(mXY1² + mXY2²) / s12 · 200/π</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 na bod 2</source>
        <translation>Horizontal distance from point 1 to point 2</translation>
    </message>
    <message>
        <source>ms12 = √(mXY1² + mXY2²)</source>
        <translation>ms12 = √(mXY1² + mXY2²)</translation>
    </message>
    <message>
        <source>Výmera</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Výmera z pravouhlých súradníc</source>
        <translation>Area from rectangular coordinates</translation>
    </message>
    <message>
        <source>Výmera polygónu, priemer oboch Gaussových vzorcov</source>
        <translation>Area of the polygon, the mean of both Gauss formulas</translation>
    </message>
    <message>
        <source>mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))</source>
        <translation>mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))</translation>
    </message>
    <message>
        <source>Obvod polygónu, súčet dĺžok jeho strán</source>
        <translation>Perimeter of the polygon, the sum of its sides&apos; lengths</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>The number</translation>
    </message>
    <message>
        <source>Číslo bodu polygónu</source>
        <translation>Number of the polygon&apos;s point</translation>
    </message>
    <message>
        <source>Súradnica Y bodu polygónu, v metroch</source>
        <translation>Coordinate Y of the polygon&apos;s point, in metres</translation>
    </message>
    <message>
        <source>Súradnica X bodu polygónu, v metroch</source>
        <translation>Coordinate X of the polygon&apos;s point, in metres</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba bodu, v metroch</source>
        <translation>Mean coordinate error of the point, in metres</translation>
    </message>
    <message>
        <source>Yi+1 − Yi−1</source>
        <translation>Yi+1 − Yi−1</translation>
    </message>
    <message>
        <source>Rozdiel súradníc Y nasledujúceho a predchádzajúceho bodu (prvý Gaussov vzorec)</source>
        <translation>Difference of the Y coordinates of the next and the previous point (first Gauss formula)</translation>
    </message>
    <message>
        <source>Xi−1 − Xi+1</source>
        <translation>Xi−1 − Xi+1</translation>
    </message>
    <message>
        <source>Rozdiel súradníc X predchádzajúceho a nasledujúceho bodu (druhý Gaussov vzorec)</source>
        <translation>Difference of the X coordinates of the previous and the next point (second Gauss formula)</translation>
    </message>
    <message>
        <source>strana [m]</source>
        <translation>side [m]</translation>
    </message>
    <message>
        <source>Dĺžka strany od tohto bodu k nasledujúcemu</source>
        <translation>Length of the side from this point to the next</translation>
    </message>
    <message>
        <source>Body polygónu</source>
        <translation>Points of the polygon</translation>
    </message>
    <message>
        <source>Polygónový ťah</source>
        <translation>Traverse</translation>
    </message>
    <message>
        <source>Výpočet polygónového ťahu</source>
        <translation>Computation of a traverse</translation>
    </message>
    <message>
        <source>Oω [gon]</source>
        <translation>Oω [gon]</translation>
    </message>
    <message>
        <source>Uhlová odchýlka ťahu: smerník na konci daný mínus vypočítaný</source>
        <translation>Angular misclosure of the traverse: the bearing at the end given minus computed</translation>
    </message>
    <message>
        <source>mOω = √(Σ mω²) cez uhly, ktoré sa o ňu delia</source>
        <translation>mOω = √(Σ mω²) over the angles that share it</translation>
    </message>
    <message>
        <source>Os [m]</source>
        <translation>Os [m]</translation>
    </message>
    <message>
        <source>Polohová odchýlka ťahu √(OY² + OX²) (bez orientácie dĺžková)</source>
        <translation>Linear misclosure of the traverse √(OY² + OX²) (without orientation, of length)</translation>
    </message>
    <message>
        <source>mOs zo stredných chýb všetkých uhlov a dĺžok ťahu (prvý rád)</source>
        <translation>mOs from the mean errors of all the traverse&apos;s angles and distances (first order)</translation>
    </message>
    <message>
        <source>Druh ťahu</source>
        <translation>Kind of traverse</translation>
    </message>
    <message>
        <source>pripojený, obojstranne orientovaný</source>
        <translation>connected, oriented at both ends</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na začiatku</source>
        <translation>connected, oriented at the start</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na konci</source>
        <translation>connected, oriented at the end</translation>
    </message>
    <message>
        <source>pripojený, neorientovaný</source>
        <translation>connected, not oriented</translation>
    </message>
    <message>
        <source>uzavretý</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>voľný</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Druh ťahu; určuje, ktoré riadky tabuľky sú dané body: orientačný bod na začiatku (prvý riadok), začiatok, koniec a orientačný bod na konci (posledný riadok)</source>
        <translation>The kind of traverse; it decides which rows of the table are given points: the reference point at the start (the first row), the start, the end and the reference point at the end (the last row)</translation>
    </message>
    <message>
        <source>ľavostranné</source>
        <translation>left</translation>
    </message>
    <message>
        <source>pravostranné</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Ľavostranné uhly sa merajú v smere hodinových ručičiek od bodu vzad k bodu vpred, pravostranné od bodu vpred k bodu vzad</source>
        <translation>Left angles are measured clockwise from the back point to the forward point, right angles from the forward point to the back point</translation>
    </message>
    <message>
        <source>Medzné odchýlky</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0020 gon, ms 0,010 m</source>
        <translation>2 · m, mω 0.0020 gon, ms 0.010 m</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0010 gon, ms 0,005 m</source>
        <translation>2 · m, mω 0.0010 gon, ms 0.005 m</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0050 gon, ms 0,020 m</source>
        <translation>2 · m, mω 0.0050 gon, ms 0.020 m</translation>
    </message>
    <message>
        <source>3 · m, mω 0,0020 gon, ms 0,010 m</source>
        <translation>3 · m, mω 0.0020 gon, ms 0.010 m</translation>
    </message>
    <message>
        <source>Medzná odchýlka je k-násobok strednej chyby odchýlky zo stredných chýb uhlov a dĺžok (riadok môže mať vlastné)</source>
        <translation>The tolerance is k times the mean error of the misclosure from the mean errors of the angles and distances (a row may have its own)</translation>
    </message>
    <message>
        <source>Číslo bodu ťahu</source>
        <translation>Number of the traverse&apos;s point</translation>
    </message>
    <message>
        <source>Súradnica Y daného bodu (začiatok, koniec, orientačný bod), v metroch</source>
        <translation>Coordinate Y of a given point (start, end, reference point), in metres</translation>
    </message>
    <message>
        <source>Súradnica X daného bodu, v metroch</source>
        <translation>Coordinate X of a given point, in metres</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba daného bodu, v metroch</source>
        <translation>Mean coordinate error of a given point, in metres</translation>
    </message>
    <message>
        <source>ω [gon]</source>
        <translation>ω [gon]</translation>
    </message>
    <message>
        <source>Vrcholový uhol na stanovisku (ľavostranný alebo pravostranný), v gonoch</source>
        <translation>The angle at the station (left or right), in gon</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka strany k nasledujúcemu stanovisku, v metroch</source>
        <translation>Horizontal length of the side to the next station, in metres</translation>
    </message>
    <message>
        <source>s späť [m]</source>
        <translation>s back [m]</translation>
    </message>
    <message>
        <source>Dĺžka tej istej strany meraná späť, v metroch (nepovinná)</source>
        <translation>Length of the same side measured back, in metres (optional)</translation>
    </message>
    <message>
        <source>mω [gon]</source>
        <translation>mω [gon]</translation>
    </message>
    <message>
        <source>Stredná chyba uhla, ak sa líši od zvolených medzí</source>
        <translation>Mean error of the angle, when it differs from the tolerances chosen</translation>
    </message>
    <message>
        <source>ms [m]</source>
        <translation>ms [m]</translation>
    </message>
    <message>
        <source>Stredná chyba dĺžky, ak sa líši od zvolených medzí</source>
        <translation>Mean error of the distance, when it differs from the tolerances chosen</translation>
    </message>
    <message>
        <source>vω [gon]</source>
        <translation>vω [gon]</translation>
    </message>
    <message>
        <source>Oprava uhla z uhlovej odchýlky</source>
        <translation>Correction of the angle from the angular misclosure</translation>
    </message>
    <message>
        <source>σ [gon]</source>
        <translation>σ [gon]</translation>
    </message>
    <message>
        <source>Smerník strany k nasledujúcemu stanovisku</source>
        <translation>Bearing of the side to the next station</translation>
    </message>
    <message>
        <source>Súradnicový rozdiel ΔY strany</source>
        <translation>Coordinate difference ΔY of the side</translation>
    </message>
    <message>
        <source>Súradnicový rozdiel ΔX strany</source>
        <translation>Coordinate difference ΔX of the side</translation>
    </message>
    <message>
        <source>vY [m]</source>
        <translation>vY [m]</translation>
    </message>
    <message>
        <source>Oprava ΔY z odchýlky OY</source>
        <translation>Correction of ΔY from the misclosure OY</translation>
    </message>
    <message>
        <source>vX [m]</source>
        <translation>vX [m]</translation>
    </message>
    <message>
        <source>Oprava ΔX z odchýlky OX</source>
        <translation>Correction of ΔX from the misclosure OX</translation>
    </message>
    <message>
        <source>Y vyr. [m]</source>
        <translation>Y adj. [m]</translation>
    </message>
    <message>
        <source>Vyrovnaná súradnica Y stanoviska</source>
        <translation>Adjusted coordinate Y of the station</translation>
    </message>
    <message>
        <source>X vyr. [m]</source>
        <translation>X adj. [m]</translation>
    </message>
    <message>
        <source>Vyrovnaná súradnica X stanoviska</source>
        <translation>Adjusted coordinate X of the station</translation>
    </message>
    <message>
        <source>Body ťahu</source>
        <translation>Points of the traverse</translation>
    </message>
    <message>
        <source>mXY vyr. [m]</source>
        <translation>mXY adj. [m]</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba nového bodu z vyrovnania metódou najmenších štvorcov, v metroch</source>
        <translation>Mean coordinate error of the new point from the least-squares adjustment, in metres</translation>
    </message>
</context>
<context>
    <name>traverse</name>
    <message>
        <source>Polygónový ťah potrebuje aspoň dve strany (tri body).</source>
        <translation>A traverse needs at least two sides (three points).</translation>
    </message>
    <message>
        <source>V riadku </source>
        <translation>In row </translation>
    </message>
    <message>
        <source> chýba číslo bodu.</source>
        <translation> the point number is missing.</translation>
    </message>
    <message>
        <source>Uzavretý ťah sa musí vrátiť na svoj začiatok: posledný bod má byť </source>
        <translation>A closed traverse must return to its start: the last point must be </translation>
    </message>
    <message>
        <source>, nie </source>
        <translation>, not </translation>
    </message>
    <message>
        <source>Bod </source>
        <translation>Point </translation>
    </message>
    <message>
        <source> je v ťahu dvakrát (riadok </source>
        <translation> is twice in the traverse (row </translation>
    </message>
    <message>
        <source>Chýba uhol na bode </source>
        <translation>The angle at point </translation>
    </message>
    <message>
        <source>Chýba dĺžka strany z bodu </source>
        <translation>The length of the side from point </translation>
    </message>
    <message>
        <source>Dĺžka strany z bodu </source>
        <translation>The length of the side from point </translation>
    </message>
    <message>
        <source> musí byť väčšia ako nula.</source>
        <translation> must be larger than zero.</translation>
    </message>
    <message>
        <source>Dĺžka späť na bod </source>
        <translation>The length back to point </translation>
    </message>
    <message>
        <source>Pripojený ťah potrebuje súradnice koncového bodu </source>
        <translation>A connected traverse needs the coordinates of its end point </translation>
    </message>
    <message>
        <source>Začiatok a koniec pripojeného ťahu sú totožné; ťah, ktorý sa vracia na svoj začiatok, je uzavretý.</source>
        <translation>The start and the end of a connected traverse are the same; a traverse that returns to its start is closed.</translation>
    </message>
    <message>
        <source>Ťah potrebuje orientačný bod na začiatku (</source>
        <translation>The traverse needs a reference point at the start (</translation>
    </message>
    <message>
        <source>Obojstranne orientovaný ťah potrebuje orientačný bod na konci (</source>
        <translation>A traverse oriented at both ends needs a reference point at the end (</translation>
    </message>
    <message>
        <source>Orientačný bod </source>
        <translation>The reference point </translation>
    </message>
    <message>
        <source> je totožný so začiatkom ťahu.</source>
        <translation> is the same as the start of the traverse.</translation>
    </message>
    <message>
        <source> je totožný s koncom ťahu.</source>
        <translation> is the same as the end of the traverse.</translation>
    </message>
    <message>
        <source>Ťah orientovaný na oboch koncoch je obojstranne orientovaný; zvoľte ten druh.</source>
        <translation>A traverse oriented at both ends is one oriented at both ends; choose that kind.</translation>
    </message>
    <message>
        <source>Vypočítaný koniec ťahu padne na jeho začiatok; uzáver nemožno otočiť.</source>
        <translation>The computed end of the traverse falls on its start; the closure cannot be turned.</translation>
    </message>
</context>
<context>
    <name>traverseclass</name>
    <message>
        <source>Ťah má mať 2 až 30 strán.</source>
        <translation>A traverse must have 2 to 30 sides.</translation>
    </message>
    <message>
        <source>Rozsah dĺžok strán ťahu nie je platný.</source>
        <translation>The range of the traverse&apos;s side lengths is not valid.</translation>
    </message>
    <message>
        <source>Nepodarilo sa vylosovať ťah, ktorý by sa zmestil do rozsahu súradníc a splnil medzné odchýlky.</source>
        <translation>No traverse could be drawn that fits the range of coordinates and meets the tolerances.</translation>
    </message>
</context>
<context>
    <name>traverseform</name>
    <message>
        <source>pripojený a obojstranne orientovaný</source>
        <translation>connected and oriented at both ends</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na začiatku</source>
        <translation>connected, oriented at the start</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na konci</source>
        <translation>connected, oriented at the end</translation>
    </message>
    <message>
        <source>pripojený, neorientovaný</source>
        <translation>connected, not oriented</translation>
    </message>
    <message>
        <source>uzavretý</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>voľný (otvorený)</source>
        <translation>open (free)</translation>
    </message>
    <message>
        <source>Polygónový ťah</source>
        <translation>Traverse</translation>
    </message>
    <message>
        <source>Druh: </source>
        <translation>Kind: </translation>
    </message>
    <message>
        <source>; uhly </source>
        <translation>; angles </translation>
    </message>
    <message>
        <source>ľavostranné</source>
        <translation>left</translation>
    </message>
    <message>
        <source>pravostranné</source>
        <translation>right</translation>
    </message>
    <message>
        <source> strán.</source>
        <translation> sides.</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>task</translation>
    </message>
    <message>
        <source>začiatok</source>
        <translation>start</translation>
    </message>
    <message>
        <source>orientácia na začiatku</source>
        <translation>orientation at the start</translation>
    </message>
    <message>
        <source>orientácia na konci</source>
        <translation>orientation at the end</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Given points</translation>
    </message>
    <message>
        <source>Voľný ťah nemá žiadnu kontrolu: chyba v uhle alebo v dĺžke sa neprejaví v žiadnej odchýlke.</source>
        <translation>An open traverse has no check at all: an error in an angle or a distance shows in no misclosure.</translation>
    </message>
    <message>
        <source>Výpočtový zápisník polygónového ťahu</source>
        <translation>Computation form of the traverse</translation>
    </message>
    <message>
        <source>ω [gon]</source>
        <translation>ω [gon]</translation>
    </message>
    <message>
        <source>vω [gon]</source>
        <translation>vω [gon]</translation>
    </message>
    <message>
        <source>ω&apos; [gon]</source>
        <translation>ω&apos; [gon]</translation>
    </message>
    <message>
        <source>σ [gon]</source>
        <translation>σ [gon]</translation>
    </message>
    <message>
        <source>s tam − späť [m]</source>
        <translation>s forth − back [m]</translation>
    </message>
    <message>
        <source>vY [m]</source>
        <translation>vY [m]</translation>
    </message>
    <message>
        <source>vX [m]</source>
        <translation>vX [m]</translation>
    </message>
    <message>
        <source>Odchýlky a kontroly</source>
        <translation>Misclosures and checks</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>note</translation>
    </message>
    <message>
        <source>σ na začiatku (na orientačný bod)</source>
        <translation>σ at the start (to the reference point)</translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source>σ&apos; prvej strany (predbežný)</source>
        <translation>σ&apos; of the first side (provisional)</translation>
    </message>
    <message>
        <source>σ na konci (na orientačný bod)</source>
        <translation>σ at the end (to the reference point)</translation>
    </message>
    <message>
        <source>uhlová odchýlka Oω</source>
        <translation>angular misclosure Oω</translation>
    </message>
    <message>
        <source>rozdelená rovným dielom na </source>
        <translation>shared equally among </translation>
    </message>
    <message>
        <source> uhlov</source>
        <translation> angles</translation>
    </message>
    <message>
        <source>= Oω, súhlasí</source>
        <translation>= Oω, agrees</translation>
    </message>
    <message>
        <source>pootočenie ε</source>
        <translation>rotation ε</translation>
    </message>
    <message>
        <source>σAB − σAB&apos;</source>
        <translation>σAB − σAB&apos;</translation>
    </message>
    <message>
        <source>zmena mierky q</source>
        <translation>scale change q</translation>
    </message>
    <message>
        <source>sAB / sAB&apos;</source>
        <translation>sAB / sAB&apos;</translation>
    </message>
    <message>
        <source>odchýlka OY</source>
        <translation>misclosure OY</translation>
    </message>
    <message>
        <source>odchýlka OX</source>
        <translation>misclosure OX</translation>
    </message>
    <message>
        <source>dĺžková odchýlka Os = sAB − sAB&apos;</source>
        <translation>length misclosure Os = sAB − sAB&apos;</translation>
    </message>
    <message>
        <source>polohová odchýlka Os = √(OY² + OX²)</source>
        <translation>linear misclosure Os = √(OY² + OX²)</translation>
    </message>
    <message>
        <source>Σ vY, Σ vX</source>
        <translation>Σ vY, Σ vX</translation>
    </message>
    <message>
        <source>= OY, OX, súhlasí</source>
        <translation>= OY, OX, agrees</translation>
    </message>
    <message>
        <source>≠ OY, OX</source>
        <translation>≠ OY, OX</translation>
    </message>
    <message>
        <source>koncový bod z výpočtu</source>
        <translation>end point from the computation</translation>
    </message>
    <message>
        <source>= dané súradnice </source>
        <translation>= given coordinates </translation>
    </message>
    <message>
        <source>, súhlasí</source>
        <translation>, agrees</translation>
    </message>
    <message>
        <source>≠ dané súradnice </source>
        <translation>≠ given coordinates </translation>
    </message>
    <message>
        <source>Posúdenie odchýlok</source>
        <translation>Judgement of the misclosures</translation>
    </message>
    <message>
        <source>Ťah nemá odchýlky, ktoré by sa dali posúdiť.</source>
        <translation>The traverse has no misclosures that could be judged.</translation>
    </message>
    <message>
        <source>Medzná odchýlka je </source>
        <translation>The tolerance is </translation>
    </message>
    <message>
        <source>-násobok strednej chyby odchýlky, ktorú dávajú stredné chyby meraní (uhol </source>
        <translation>times the mean error of the misclosure that the measurements&apos; mean errors give (angle </translation>
    </message>
    <message>
        <source> gon, dĺžka </source>
        <translation> gon, distance </translation>
    </message>
    <message>
        <source> m, ak riadok nemá vlastnú).</source>
        <translation> m, when a row has none of its own).</translation>
    </message>
    <message>
        <source>odchýlka</source>
        <translation>misclosure</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>medzná</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>posúdenie</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>uhlová Oω [gon]</source>
        <translation>angular Oω [gon]</translation>
    </message>
    <message>
        <source>polohová Os [m]</source>
        <translation>linear Os [m]</translation>
    </message>
    <message>
        <source>Ťah prekračuje medznú odchýlku; je vypočítaný, ale meranie treba preveriť.</source>
        <translation>The traverse exceeds the tolerance; it is computed, but the measurements must be checked.</translation>
    </message>
    <message>
        <source>Presnosť nových bodov</source>
        <translation>Accuracy of the new points</translation>
    </message>
    <message>
        <source>Vyrovnanie metódou najmenších štvorcov na meraných uhloch a dĺžkach ťahu, stredné chyby a priori; dané body pevné alebo so svojou mXY.</source>
        <translation>Least-squares adjustment of the traverse&apos;s measured angles and distances, a priori mean errors; the given points fixed or with their mXY.</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>ROT [gon]</source>
        <translation>ROT [gon]</translation>
    </message>
</context>
<context>
    <name>traversetask</name>
    <message>
        <source>Chýbajú súradnice Y a X </source>
        <translation>The coordinates Y and X are missing </translation>
    </message>
    <message>
        <source>, riadok </source>
        <translation>, row </translation>
    </message>
    <message>
        <source>Polygónový ťah potrebuje aspoň dve strany (tri body) a riadky orientačných bodov, ktoré jeho druh vyžaduje.</source>
        <translation>A traverse needs at least two sides (three points) and the rows of the reference points its kind requires.</translation>
    </message>
    <message>
        <source>začiatku ťahu</source>
        <translation>of the start of the traverse</translation>
    </message>
    <message>
        <source>konca ťahu</source>
        <translation>of the end of the traverse</translation>
    </message>
    <message>
        <source>orientačného bodu na začiatku</source>
        <translation>of the reference point at the start</translation>
    </message>
    <message>
        <source>orientačného bodu na konci</source>
        <translation>of the reference point at the end</translation>
    </message>
</context>
</TS>
