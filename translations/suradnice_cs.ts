<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomocník – Súradnice</source>
        <translation>Nápověda – Súradnice</translation>
    </message>
</context>
<context>
    <name>HlavneZoznam</name>
    <message>
        <source>Bod „%1“ už je v zozname súradníc. Nahradiť ho novým výsledkom?</source>
        <translation>Bod „%1“ už je v seznamu souřadnic. Nahradit jej novým výsledkem?</translation>
    </message>
    <message>
        <source>V zozname: %1 (%2).
Nový výsledok: %3 (%4).</source>
        <translation>V seznamu: %1 (%2).
Nový výsledek: %3 (%4).</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Ponechať</source>
        <translation>Ponechat</translation>
    </message>
</context>
<context>
    <name>ImportBodov</name>
    <message>
        <source>Číslo</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Z alebo kód</source>
        <translation>Z nebo kód</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>(navyše)</source>
        <translation>(navíc)</translation>
    </message>
    <message>
        <source>Import bodov – %1</source>
        <translation>Import bodů – %1</translation>
    </message>
    <message>
        <source>Importovať</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Importuje sa %1 %2.</source>
        <translation>Importuje se %1 %2.</translation>
    </message>
    <message>
        <source>Súbor neobsahuje žiadny bod.</source>
        <translation>Soubor neobsahuje žádný bod.</translation>
    </message>
    <message>
        <source>%1 %2 %3 prečítať; neimportuje sa nič. Zvoľte iné čítanie alebo opravte súbor.</source>
        <translation>%1 %2 %3 přečíst; neimportuje se nic. Zvolte jiné čtení nebo opravte soubor.</translation>
    </message>
    <message>
        <source>sa nedajú</source>
        <translation>nelze</translation>
    </message>
    <message>
        <source>sa nedá</source>
        <translation>nelze</translation>
    </message>
</context>
<context>
    <name>Kontrola</name>
    <message>
        <source>&lt;b&gt;Tolerancie:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Tolerance:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>predvolené: %1=%2, ostatné %3</source>
        <translation>výchozí: %1=%2, ostatní %3</translation>
    </message>
    <message>
        <source>Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej veličiny.</source>
        <translation>Úloha není vypočtená: vypočítejte ji tlačítkem Počítej; potom se zde ukážou její veličiny.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cvičenie je na odovzdanie.&lt;/b&gt; Zapíšte svoje hodnoty a súbor uložte; či sú správne, posúdi učiteľ s kľúčom.</source>
        <translation>&lt;b&gt;Cvičení je k odevzdání.&lt;/b&gt; Zapište své hodnoty a soubor uložte; zda jsou správné, posoudí učitel s klíčem.</translation>
    </message>
    <message>
        <source>Cvičenia (*.sur);;Všetky súbory (*)</source>
        <translation>Cvičení (*.sur);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Kľúč triedy (kluc.sur)</source>
        <translation>Klíč třídy (kluc.sur)</translation>
    </message>
    <message>
        <source>Odovzdané súbory študentov</source>
        <translation>Odevzdané soubory studentů</translation>
    </message>
    <message>
        <source>Tabuľka známok</source>
        <translation>Tabulka známek</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Body sa nedajú prečítať.</source>
        <translation>Body nelze přečíst.</translation>
    </message>
    <message>
        <source>Známky sa nezapísali.</source>
        <translation>Známky se nezapsaly.</translation>
    </message>
    <message>
        <source>Súbor „%1“ by prepísal vstupný súbor.</source>
        <translation>Soubor „%1“ by přepsal vstupní soubor.</translation>
    </message>
    <message>
        <source>Ruší sa…</source>
        <translation>Ruší se…</translation>
    </message>
    <message>
        <source>Trieda sa kontroluje…</source>
        <translation>Třída se kontroluje…</translation>
    </message>
    <message>
        <source>Kontrola triedy bola zrušená; známky sa nezapísali.</source>
        <translation>Kontrola třídy byla zrušena; známky se nezapsaly.</translation>
    </message>
    <message>
        <source>Skontrolovaných súborov: %1 (s problémom: %2). Známky: %3.</source>
        <translation>Zkontrolovaných souborů: %1 (s problémem: %2). Známky: %3.</translation>
    </message>
    <message>
        <source>Triedu sa nepodarilo skontrolovať.</source>
        <translation>Třídu se nepodařilo zkontrolovat.</translation>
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
        <translation>Seznam studentů</translation>
    </message>
    <message>
        <source>Zoznamy (*.csv *.txt);;Všetky súbory (*)</source>
        <translation>Seznamy (*.csv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Test pre Moodle</source>
        <translation>Test pro Moodle</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Cvičenia sa nevytvorili.</source>
        <translation>Cvičení se nevytvořila.</translation>
    </message>
    <message>
        <source>Zoznam študentov: %1</source>
        <translation>Seznam studentů: %1</translation>
    </message>
    <message>
        <source>Ruší sa…</source>
        <translation>Ruší se…</translation>
    </message>
    <message>
        <source>Cvičenia sa vytvárajú…</source>
        <translation>Cvičení se vytvářejí…</translation>
    </message>
    <message>
        <source>Vytváranie cvičení bolo zrušené; v priečinku sa nič nezmenilo.</source>
        <translation>Vytváření cvičení bylo zrušeno; ve složce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>Vytvorených %1 cvičení (semeno %2) v priečinku %3: %4.</source>
        <translation>Vytvořeno %1 cvičení (semínko %2) ve složce %3: %4.</translation>
    </message>
    <message>
        <source>Cvičenia sa nepodarilo zapísať.</source>
        <translation>Cvičení se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>TExportPlanu</name>
    <message>
        <source>Exportovať plán</source>
        <translation>Exportovat plán</translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation>&amp;Formát:</translation>
    </message>
    <message>
        <source>PDF – hárok v mierke</source>
        <translation>PDF – list v měřítku</translation>
    </message>
    <message>
        <source>SVG – hárok v mierke</source>
        <translation>SVG – list v měřítku</translation>
    </message>
    <message>
        <source>PNG – plán ako v okne</source>
        <translation>PNG – plán jako v okně</translation>
    </message>
    <message>
        <source>PNG – hárok v mierke</source>
        <translation>PNG – list v měřítku</translation>
    </message>
    <message>
        <source>DXF – výkres v súradniciach</source>
        <translation>DXF – výkres v souřadnicích</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Papír:</translation>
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
        <translation>na výšku</translation>
    </message>
    <message>
        <source>na šírku</source>
        <translation>na šířku</translation>
    </message>
    <message>
        <source>&amp;Mierka:</source>
        <translation>&amp;Měřítko:</translation>
    </message>
    <message>
        <source>&amp;Zväčšenie elíps:</source>
        <translation>&amp;Zvětšení elips:</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>&amp;Rozlíšenie PNG:</source>
        <translation>&amp;Rozlišení PNG:</translation>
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
        <translation>DXF: osy bez otočení (x = Y, y = X)</translation>
    </message>
    <message>
        <source>&amp;Vypracoval:</source>
        <translation>&amp;Vypracoval:</translation>
    </message>
    <message>
        <source>najväčšia, v ktorej sa zmestí</source>
        <translation>největší, do kterého se vejde</translation>
    </message>
    <message>
        <source>Exportovať</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>THlavne</name>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Výpočet souřadnic bodu řešením rajónu</translation>
    </message>
    <message>
        <source>Č. B.</source>
        <translation>Č. b.</translation>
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
        <translation>Měřené hodnoty (příp. jejich střední chyby)</translation>
    </message>
    <message>
        <source>&amp;Rataj</source>
        <translation>&amp;Počítej</translation>
    </message>
    <message>
        <source>Slabý útvar – pozri protokol (F7)</source>
        <translation>Slabý obrazec – viz protokol (F7)</translation>
    </message>
    <message>
        <source>Výsledky:</source>
        <translation>Výsledky:</translation>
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
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Posledné súbory</source>
        <translation>&amp;Poslední soubory</translation>
    </message>
    <message>
        <source>Prí&amp;klady</source>
        <translation>Pří&amp;klady</translation>
    </message>
    <message>
        <source>Úlohy</source>
        <translation>Úlohy</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>&amp;Výstup</source>
        <translation>&amp;Výstup</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Otvoriť…</source>
        <translation>&amp;Otevřít…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Uložiť</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Uložiť &amp;ako…</source>
        <translation>Uložit &amp;jako…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Rajon</source>
        <translation>&amp;Rajón</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;orientovaných smerov</source>
        <translation>Protínání vpřed z &amp;orientovaných směrů</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pretínanie napred z &amp;uhlov</source>
        <translation>Protínání vpřed z ú&amp;hlů</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;dĺžok</source>
        <translation>Protínání vpřed z &amp;délek</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Pretínanie na&amp;zad</source>
        <translation>Protínání &amp;zpět</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Hansenova úloha</source>
        <translation>&amp;Hansenova úloha</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Počítaj presnosť</source>
        <translation>Počítej přesnost</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Zobraz pozadie</source>
        <translation>&amp;Zobraz pozadí</translation>
    </message>
    <message>
        <source>Zobraz &amp;schemu</source>
        <translation>Zobraz &amp;schéma</translation>
    </message>
    <message>
        <source>&amp;Nakresli situáciu</source>
        <translation>&amp;Nakresli situaci</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>&amp;Mapa přesnosti</translation>
    </message>
    <message>
        <source>&amp;Exportovať plán…</source>
        <translation>&amp;Exportovat plán…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť plán…</source>
        <translation>&amp;Tisknout plán…</translation>
    </message>
    <message>
        <source>&amp;Protokol výpočtu</source>
        <translation>&amp;Protokol výpočtu</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>&amp;Kopírovať výsledky</source>
        <translation>&amp;Kopírovat výsledky</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Pomocník</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>No&amp;vé cvičenia…</source>
        <translation>No&amp;vá cvičení…</translation>
    </message>
    <message>
        <source>&amp;Skontrolovať výpočet</source>
        <translation>&amp;Zkontrolovat výpočet</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>Podľa systému</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>    výpočty súradníc bodov v rovinnej geodézii</source>
        <translation>    výpočty souřadnic bodů v rovinné geodézii</translation>
    </message>
    <message>
        <source>*  Kontakt:</source>
        <translation>*  Kontakt:</translation>
    </message>
    <message>
        <source>    projekt Súradnice, zdrojové kódy a README</source>
        <translation>    projekt Súradnice, zdrojové kódy a README</translation>
    </message>
    <message>
        <source>*  Verzia: 0.91 (beta)</source>
        <translation>*  Verze: 0.91 (beta)</translation>
    </message>
    <message>
        <source>*  Dátum : 4.4.2001</source>
        <translation>*  Datum : 4.4.2001</translation>
    </message>
    <message>
        <source>Jazyk sa zmení pri ďalšom spustení programu.</source>
        <translation>Jazyk se změní při příštím spuštění programu.</translation>
    </message>
    <message>
        <source>Presnosť: pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>Přesnost: při příštím Počítej, pole při výběru úlohy</translation>
    </message>
    <message>
        <source>Bez presnosti pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>Bez přesnosti při příštím Počítej, pole při výběru úlohy</translation>
    </message>
    <message>
        <source>Presnosť je zapnutá: ďalší výpočet (Rataj) ju už počíta. Polia stredných chýb sa ukážu pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Přesnost je zapnutá: příští výpočet (Počítej) ji už počítá. Pole středních chyb se ukážou při nejbližším výběru úlohy (F1 až F6).</translation>
    </message>
    <message>
        <source>Presnosť je vypnutá: ďalší výpočet (Rataj) ju už nepočíta. Polia stredných chýb sa skryjú pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Přesnost je vypnutá: příští výpočet (Počítej) ji už nepočítá. Pole středních chyb se skryjí při nejbližším výběru úlohy (F1 až F6).</translation>
    </message>
    <message>
        <source>Cvičenia Súradníc (*.%1);;Všetky súbory (*)</source>
        <translation>Cvičení Súradnic (*.%1);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Otvoriť cvičenie</source>
        <translation>Otevřít cvičení</translation>
    </message>
    <message>
        <source>Uložiť cvičenie</source>
        <translation>Uložit cvičení</translation>
    </message>
    <message>
        <source>Uložiť zmeny?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Zadané hodnoty ešte nie sú uložené v súbore.</source>
        <translation>Zadané hodnoty ještě nejsou uloženy v souboru.</translation>
    </message>
    <message>
        <source>Cvičenie „%1“ sa od uloženia zmenilo.</source>
        <translation>Cvičení „%1“ se od uložení změnilo.</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>Soubor „%1“ se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Súbor obsahuje %1 cvičení; otvorené je prvé z nich.</source>
        <translation>Soubor obsahuje %1 cvičení; otevřené je první z nich.</translation>
    </message>
    <message>
        <source>Uloženie zapíše otvorené cvičenie na jeho miesto a ostatné ponechá v súbore, ako sú. Všetky cvičenia súboru vypočíta nástroj suradnice-batch.</source>
        <translation>Uložení zapíše otevřené cvičení na jeho místo a ostatní ponechá v souboru, jak jsou. Všechna cvičení souboru vypočítá nástroj suradnice-batch.</translation>
    </message>
    <message>
        <source>Cvičenie sa nepodarilo uložiť do súboru „%1“.</source>
        <translation>Cvičení se nepodařilo uložit do souboru „%1“.</translation>
    </message>
    <message>
        <source> Predchádzajúci obsah súboru ostal nezmenený.</source>
        <translation> Předchozí obsah souboru zůstal nezměněn.</translation>
    </message>
    <message>
        <source>Druh ťahu</source>
        <translation>Druh pořadu</translation>
    </message>
    <message>
        <source>Ľavostranné alebo pravostranné uhly</source>
        <translation>Levostranné nebo pravostranné úhly</translation>
    </message>
    <message>
        <source>Medzné odchýlky</source>
        <translation>Mezní odchylky</translation>
    </message>
    <message>
        <source>Pridať bod</source>
        <translation>Přidat bod</translation>
    </message>
    <message>
        <source>Odobrať bod</source>
        <translation>Odebrat bod</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>střední chyba</translation>
    </message>
    <message>
        <source>&amp;Smerník a dĺžka</source>
        <translation>&amp;Směrník a délka</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>&amp;Výmera</source>
        <translation>&amp;Výměra</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>&amp;Polygónový ťah</source>
        <translation>&amp;Polygonový pořad</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>&amp;Zoznam súradníc</source>
        <translation>&amp;Seznam souřadnic</translation>
    </message>
    <message>
        <source>Cvičenie je na odovzdanie: program ho nevypočíta a jeho výsledky neukáže.</source>
        <translation>Cvičení je k odevzdání: program ho nevypočítá a jeho výsledky neukáže.</translation>
    </message>
    <message>
        <source>Svoje hodnoty zapíšte v okne Výstup → Skontrolovať výpočet a súbor uložte; správnosť posúdi učiteľ s kľúčom. Súbor → Nový začne cvičenie, ktoré program vypočíta.</source>
        <translation>Své hodnoty zapište v okně Výstup → Zkontrolovat výpočet a soubor uložte; správnost posoudí učitel s klíčem. Soubor → Nový začne cvičení, které program vypočítá.</translation>
    </message>
</context>
<context>
    <name>TImportBodov</name>
    <message>
        <source>Import bodov</source>
        <translation>Import bodů</translation>
    </message>
    <message>
        <source>&amp;Oddeľovač:</source>
        <translation>&amp;Oddělovač:</translation>
    </message>
    <message>
        <source>medzery</source>
        <translation>mezery</translation>
    </message>
    <message>
        <source>tabulátor</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>čiarka</source>
        <translation>čárka</translation>
    </message>
    <message>
        <source>bodkočiarka</source>
        <translation>středník</translation>
    </message>
    <message>
        <source>&amp;Desatinná značka:</source>
        <translation>&amp;Desetinná značka:</translation>
    </message>
    <message>
        <source>bodka</source>
        <translation>tečka</translation>
    </message>
    <message>
        <source>&amp;Prvý riadok je hlavička</source>
        <translation>&amp;První řádek je hlavička</translation>
    </message>
    <message>
        <source>Každý riadok je jeden bod: číslo bodu, Y, X, prípadne výška Z a kód, v tomto poradí stĺpcov.</source>
        <translation>Každý řádek je jeden bod: číslo bodu, Y, X, případně výška Z a kód, v tomto pořadí sloupců.</translation>
    </message>
</context>
<context>
    <name>TKontrola</name>
    <message>
        <source>Kontrola výpočtu</source>
        <translation>Kontrola výpočtu</translation>
    </message>
    <message>
        <source>Zapíšte do stĺpca „Vaša hodnota“ hodnoty, ktoré ste vypočítali, v poradí protokolu. Každý riadok sa porovná s hodnotou programu v tolerancii svojho druhu.</source>
        <translation>Zapište do sloupce „Vaše hodnota“ hodnoty, které jste vypočítali, v pořadí protokolu. Každý řádek se porovná s hodnotou programu v toleranci svého druhu.</translation>
    </message>
    <message>
        <source>Ukázať &amp;hodnoty programu (pre učiteľa)</source>
        <translation>Ukázat &amp;hodnoty programu (pro učitele)</translation>
    </message>
    <message>
        <source>&amp;Vymazať hodnoty</source>
        <translation>&amp;Vymazat hodnoty</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Veličina</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Význam</source>
        <translation>Význam</translation>
    </message>
    <message>
        <source>Vaša hodnota</source>
        <translation>Vaše hodnota</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Posúdenie</source>
        <translation>Posouzení</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>.&lt;br&gt;&lt;b&gt;Následok&lt;/b&gt;: hodnota sa líši od hodnoty programu, ale je správne vypočítaná z vašich chybných hodnôt vyššie (program ju prepočítal z nich). &lt;b&gt;Nasleduje z chyby vyššie&lt;/b&gt;: hodnota sa líši a počíta sa z chybnej hodnoty vyššie; program ju z vašich hodnôt prepočítať nevie.</source>
        <translation>.&lt;br&gt;&lt;b&gt;Následek&lt;/b&gt;: hodnota se liší od hodnoty programu, ale je správně vypočtená z vašich chybných hodnot výše (program ji z nich přepočítal). &lt;b&gt;Plyne z chyby výše&lt;/b&gt;: hodnota se liší a počítá se z chybné hodnoty výše; program ji z vašich hodnot přepočítat neumí.</translation>
    </message>
    <message>
        <source>Kontrola výpočtu – %1</source>
        <translation>Kontrola výpočtu – %1</translation>
    </message>
    <message>
        <source>◀ tu sa výpočet pokazil: </source>
        <translation>◀ zde se výpočet pokazil: </translation>
    </message>
    <message>
        <source>Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej veličiny.</source>
        <translation>Úloha není vypočtená: vypočítejte ji tlačítkem Počítej; potom se zde ukážou její veličiny.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výpočet sa pokazil v kroku %1 (%2).&lt;/b&gt; Správnych hodnôt: %3, chybných: %4, následkov: %5, nevyplnených: %6.</source>
        <translation>&lt;b&gt;Výpočet se pokazil v kroku %1 (%2).&lt;/b&gt; Správných hodnot: %3, chybných: %4, následků: %5, nevyplněných: %6.</translation>
    </message>
    <message>
        <source>Zatiaľ nie je zapísaná žiadna hodnota.</source>
        <translation>Zatím není zapsána žádná hodnota.</translation>
    </message>
    <message>
        <source>Všetkých %1 zapísaných hodnôt je správnych.</source>
        <translation>Všech %1 zapsaných hodnot je správných.</translation>
    </message>
    <message>
        <source>Skontrolovať &amp;triedu…</source>
        <translation>Zkontrolovat &amp;třídu…</translation>
    </message>
    <message>
        <source>Porovná odovzdané súbory študentov s kľúčom učiteľa (kluc.sur) naraz a zapíše tabuľku známok (PDF) a jej CSV za študentov a za veličiny.</source>
        <translation>Porovná odevzdané soubory studentů s klíčem učitele (kluc.sur) najednou a zapíše tabulku známek (PDF) a její CSV za studenty a za veličiny.</translation>
    </message>
    <message>
        <source>&amp;body</source>
        <translation>&amp;body</translation>
    </message>
    <message>
        <source>Body za správnu hodnotu podľa druhu veličiny, napr. novy_bod=3,uhol=0.5; neuvedené druhy majú predvolené body. Hodnota, ktorá je len následkom skoršej chyby, body dostane: chyba sa počíta raz.</source>
        <translation>Body za správnou hodnotu podle druhu veličiny, např. novy_bod=3,uhol=0.5; neuvedené druhy mají výchozí body. Hodnota, která je jen následkem dřívější chyby, body dostane: chyba se počítá jednou.</translation>
    </message>
    <message>
        <source>Koľko súborov triedy je už skontrolovaných.</source>
        <translation>Kolik souborů třídy je už zkontrolováno.</translation>
    </message>
    <message>
        <source>Zr&amp;ušiť</source>
        <translation>Zr&amp;ušit</translation>
    </message>
    <message>
        <source>Zastaví kontrolu triedy; tabuľka známok sa nezapíše.</source>
        <translation>Zastaví kontrolu třídy; tabulka známek se nezapíše.</translation>
    </message>
</context>
<context>
    <name>TNoveCvicenia</name>
    <message>
        <source>Nové cvičenia</source>
        <translation>Nová cvičení</translation>
    </message>
    <message>
        <source>&lt;b&gt;Úlohy a počty cvičení&lt;/b&gt;</source>
        <translation>&lt;b&gt;Úlohy a počty cvičení&lt;/b&gt;</translation>
    </message>
    <message>
        <source>úloha 1</source>
        <translation>úloha 1</translation>
    </message>
    <message>
        <source>úloha 2</source>
        <translation>úloha 2</translation>
    </message>
    <message>
        <source>úloha 3</source>
        <translation>úloha 3</translation>
    </message>
    <message>
        <source>úloha 4</source>
        <translation>úloha 4</translation>
    </message>
    <message>
        <source>úloha 5</source>
        <translation>úloha 5</translation>
    </message>
    <message>
        <source>úloha 6</source>
        <translation>úloha 6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozsah súradníc a dĺžok&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rozsah souřadnic a délek&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;miestny systém</source>
        <translation>&amp;místní systém</translation>
    </message>
    <message>
        <source>veľkosť S-&amp;JTSK</source>
        <translation>velikost S-&amp;JTSK</translation>
    </message>
    <message>
        <source>Y od – do [m]</source>
        <translation>Y od – do [m]</translation>
    </message>
    <message>
        <source>X od – do [m]</source>
        <translation>X od – do [m]</translation>
    </message>
    <message>
        <source>dĺžky od – do [m]</source>
        <translation>délky od – do [m]</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc útvaru.</source>
        <translation>Délky záměr a základen obrazce.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Merania a presnosť&lt;/b&gt;</source>
        <translation>&lt;b&gt;Měření a přesnost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>uhly zaokrúhliť na</source>
        <translation>úhly zaokrouhlit na</translation>
    </message>
    <message>
        <source>dĺžky na 1 mm</source>
        <translation>délky na 1 mm</translation>
    </message>
    <message>
        <source>počítať &amp;presnosť</source>
        <translation>počítat &amp;přesnost</translation>
    </message>
    <message>
        <source>mXY daných bodov [m]</source>
        <translation>mXY daných bodů [m]</translation>
    </message>
    <message>
        <source>stredná chyba uhla [gon]</source>
        <translation>střední chyba úhlu [gon]</translation>
    </message>
    <message>
        <source>stredná chyba dĺžky [m]</source>
        <translation>střední chyba délky [m]</translation>
    </message>
    <message>
        <source>hranica mXY nových bodov [m]</source>
        <translation>mez mXY nových bodů [m]</translation>
    </message>
    <message>
        <source>predvolená</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>Najväčšia stredná súradnicová chyba nového bodu, akú smie mať útvar cvičenia, počítaná zo stredných chýb vyššie aj bez presnosti v cvičeniach. Prázdne pole: trojnásobok mXY bodu určeného jednou najdlhšou zámerou z daného bodu.</source>
        <translation>Největší střední souřadnicová chyba nového bodu, jakou smí mít obrazec cvičení, počítaná ze středních chyb výše i bez přesnosti ve cvičeních. Prázdné pole: trojnásobek mXY bodu určeného jednou nejdelší záměrou z daného bodu.</translation>
    </message>
    <message>
        <source>pridať &amp;náhodné chyby podľa stredných chýb</source>
        <translation>přidat &amp;náhodné chyby podle středních chyb</translation>
    </message>
    <message>
        <source>semeno</source>
        <translation>semínko</translation>
    </message>
    <message>
        <source>To isté semeno dá na každom počítači tie isté cvičenia.</source>
        <translation>Stejné semínko dá na každém počítači stejná cvičení.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výstup&lt;/b&gt;</source>
        <translation>&lt;b&gt;Výstup&lt;/b&gt;</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>&amp;Vybrať…</source>
        <translation>&amp;Vybrat…</translation>
    </message>
    <message>
        <source>všetky cvičenia v &amp;jednom súbore</source>
        <translation>všechna cvičení v &amp;jednom souboru</translation>
    </message>
    <message>
        <source>&amp;Vytvoriť</source>
        <translation>&amp;Vytvořit</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Pole „%1“ nemá číslo: „%2“</source>
        <translation>Pole „%1“ nemá číslo: „%2“</translation>
    </message>
    <message>
        <source>Semeno má byť celé nezáporné číslo: „%1“</source>
        <translation>Semínko má být celé nezáporné číslo: „%1“</translation>
    </message>
    <message>
        <source>Priečinok pre cvičenia</source>
        <translation>Složka pro cvičení</translation>
    </message>
    <message>
        <source>Cvičenia sa nevytvorili.</source>
        <translation>Cvičení se nevytvořila.</translation>
    </message>
    <message>
        <source>Zvoľte priečinok.</source>
        <translation>Zvolte složku.</translation>
    </message>
    <message>
        <source>Priečinok už obsahuje súbory skoršej triedy. Nahradiť ich?</source>
        <translation>Složka už obsahuje soubory dřívější třídy. Nahradit je?</translation>
    </message>
    <message>
        <source>Súbory %1 nahradí nová trieda; tie, ktoré neprepíše, sa odstránia, aby v priečinku nezostalo staré zadanie. Ostatné súbory priečinka zostanú.</source>
        <translation>Soubory %1 nahradí nová třída; ty, které nepřepíše, se odstraní, aby ve složce nezůstalo staré zadání. Ostatní soubory složky zůstanou.</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>úloha 7</source>
        <translation>úloha 7</translation>
    </message>
    <message>
        <source>úloha 8</source>
        <translation>úloha 8</translation>
    </message>
    <message>
        <source>úloha 9</source>
        <translation>úloha 9</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trieda&lt;/b&gt;</source>
        <translation>&lt;b&gt;Třída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>zoznam študentov</source>
        <translation>seznam studentů</translation>
    </message>
    <message>
        <source>súbor CSV alebo text: meno;id</source>
        <translation>soubor CSV nebo text: jméno;id</translation>
    </message>
    <message>
        <source>Súbor so zoznamom študentov, jeden na riadok: meno a za bodkočiarkou voliteľne id. Každý študent dostane jedno cvičenie so svojím menom; počty úloh vyššie sa potom rozdelia medzi zvolené úlohy.</source>
        <translation>Soubor se seznamem studentů, jeden na řádek: jméno a za středníkem volitelně id. Každý student dostane jedno cvičení se svým jménem; počty úloh výše se pak rozdělí mezi zvolené úlohy.</translation>
    </message>
    <message>
        <source>Z&amp;oznam…</source>
        <translation>Se&amp;znam…</translation>
    </message>
    <message>
        <source>alebo mená študentov, jedno na riadok (meno;id)</source>
        <translation>nebo jména studentů, jedno na řádek (jméno;id)</translation>
    </message>
    <message>
        <source>Zoznam napísaný tu, ak nie je zvolený súbor: jeden študent na riadok, meno a za bodkočiarkou voliteľne id.</source>
        <translation>Seznam napsaný zde, není-li zvolen soubor: jeden student na řádek, jméno a za středníkem volitelně id.</translation>
    </message>
    <message>
        <source>na o&amp;dovzdanie</source>
        <translation>k o&amp;devzdání</translation>
    </message>
    <message>
        <source>Súbory študentov budú bez výsledkov a bez hodnôt, z ktorých výsledky vyplývajú; hodnoty programu má len kľúč učiteľa. Bez tejto voľby sú cvičenia na samoštúdium.</source>
        <translation>Soubory studentů budou bez výsledků a bez hodnot, ze kterých výsledky plynou; hodnoty programu má jen klíč učitele. Bez této volby jsou cvičení pro samostudium.</translation>
    </message>
    <message>
        <source>študent smie overiť &amp;správnosť</source>
        <translation>student smí ověřit &amp;správnost</translation>
    </message>
    <message>
        <source>Kontrola výpočtu povie študentovi pri cvičení na odovzdanie, či je jeho hodnota správna (hodnoty programu neukáže nikdy).</source>
        <translation>Kontrola výpočtu řekne studentovi u cvičení k odevzdání, zda je jeho hodnota správná (hodnoty programu neukáže nikdy).</translation>
    </message>
    <message>
        <source>predmet</source>
        <translation>předmět</translation>
    </message>
    <message>
        <source>Predmet v hlavičke zadaní a názov kategórie testu pre Moodle.</source>
        <translation>Předmět v hlavičce zadání a název kategorie testu pro Moodle.</translation>
    </message>
    <message>
        <source>dátum</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>Dátum v hlavičke zadaní, ako ho napíšete.</source>
        <translation>Datum v hlavičce zadání, jak jej napíšete.</translation>
    </message>
    <message>
        <source>test pre Moodle</source>
        <translation>test pro Moodle</translation>
    </message>
    <message>
        <source>bez testu</source>
        <translation>bez testu</translation>
    </message>
    <message>
        <source>Súbor Moodle XML: jedna číselná otázka za každé cvičenie a hľadanú veličinu, s toleranciou kontroly. V Moodle: Banka otázok → Import → formát Moodle XML.</source>
        <translation>Soubor Moodle XML: jedna číselná otázka za každé cvičení a hledanou veličinu, s tolerancí kontroly. V Moodle: Banka otázek → Import → formát Moodle XML.</translation>
    </message>
    <message>
        <source>Mood&amp;le…</source>
        <translation>Mood&amp;le…</translation>
    </message>
    <message>
        <source>Koľko z cvičení je už vytvorených.</source>
        <translation>Kolik cvičení je už vytvořeno.</translation>
    </message>
    <message>
        <source>Zr&amp;ušiť</source>
        <translation>Zr&amp;ušit</translation>
    </message>
    <message>
        <source>Zastaví vytváranie; v priečinku nezostane nič z novej triedy.</source>
        <translation>Zastaví vytváření; ve složce nezůstane nic z nové třídy.</translation>
    </message>
</context>
<context>
    <name>TObsPlan</name>
    <message>
        <source>Polohopisný plán</source>
        <translation>Polohopisný plán</translation>
    </message>
    <message>
        <source>MemoText</source>
        <translation>MemoText</translation>
    </message>
    <message>
        <source>Tlač  </source>
        <translation>Tisk  </translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>&amp;Mapa přesnosti</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Exportovať plán…</source>
        <translation>Exportovat plán…</translation>
    </message>
    <message>
        <source>Tlačiť plán…</source>
        <translation>Tisknout plán…</translation>
    </message>
    <message>
        <source>Posledné varovanie!</source>
        <translation>Poslední varování!</translation>
    </message>
    <message>
        <source>Naozaj chceš tlačiť?</source>
        <translation>Opravdu chceš tisknout?</translation>
    </message>
    <message>
        <source>Nie je nainštalovaná žiadna tlačiareň</source>
        <translation>Není nainstalována žádná tiskárna</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>Tisk se nepodařilo spustit</translation>
    </message>
    <message>
        <source>Exportovať plán</source>
        <translation>Exportovat plán</translation>
    </message>
    <message>
        <source>Plán sa nepodarilo exportovať.</source>
        <translation>Plán se nepodařilo exportovat.</translation>
    </message>
    <message>
        <source>Tlačiť plán</source>
        <translation>Tisknout plán</translation>
    </message>
    <message>
        <source>Plán sa nedá vytlačiť.</source>
        <translation>Plán nelze vytisknout.</translation>
    </message>
</context>
<context>
    <name>TProtokol</name>
    <message>
        <source>Protokol výpočtu</source>
        <translation>Protokol výpočtu</translation>
    </message>
    <message>
        <source>&amp;Hranica mXY [m]:</source>
        <translation>&amp;Mez mXY [m]:</translation>
    </message>
    <message>
        <source>Protokol posúdi, či stredná súradnicová chyba každého nového bodu neprekračuje túto hranicu.</source>
        <translation>Protokol posoudí, zda střední souřadnicová chyba každého nového bodu nepřekračuje tuto mez.</translation>
    </message>
    <message>
        <source>Hranica strednej súradnicovej chyby v metroch, napríklad 0,03.</source>
        <translation>Mez střední souřadnicové chyby v metrech, například 0,03.</translation>
    </message>
    <message>
        <source>&amp;Kopírovať</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <translation>&amp;Tisknout…</translation>
    </message>
    <message>
        <source>&amp;Uložiť…</source>
        <translation>&amp;Uložit…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Tlačiť protokol</source>
        <translation>Tisknout protokol</translation>
    </message>
    <message>
        <source>Protokol sa nepodarilo uložiť.</source>
        <translation>Protokol se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Uložiť protokol</source>
        <translation>Uložit protokol</translation>
    </message>
</context>
<context>
    <name>TZoznam</name>
    <message>
        <source>Zoznam súradníc</source>
        <translation>Seznam souřadnic</translation>
    </message>
    <message>
        <source>&amp;Hľadať bod:</source>
        <translation>&amp;Hledat bod:</translation>
    </message>
    <message>
        <source>číslo bodu</source>
        <translation>číslo bodu</translation>
    </message>
    <message>
        <source>&amp;Pridať bod</source>
        <translation>&amp;Přidat bod</translation>
    </message>
    <message>
        <source>&amp;Odstrániť</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>&amp;Importovať…</source>
        <translation>&amp;Importovat…</translation>
    </message>
    <message>
        <source>&amp;Exportovať…</source>
        <translation>&amp;Exportovat…</translation>
    </message>
</context>
<context>
    <name>Zoznam</name>
    <message>
        <source>Číslo</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Pôvod</source>
        <translation>Původ</translation>
    </message>
    <message>
        <source>Súradnica Y v metroch</source>
        <translation>Souřadnice Y v metrech</translation>
    </message>
    <message>
        <source>Súradnica X v metroch</source>
        <translation>Souřadnice X v metrech</translation>
    </message>
    <message>
        <source>Výška v metroch, ak je známa</source>
        <translation>Výška v metrech, je-li známa</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba v metroch, ak je známa</source>
        <translation>Střední souřadnicová chyba v metrech, je-li známa</translation>
    </message>
    <message>
        <source>Odkiaľ bod pochádza: zadaný, importovaný alebo úloha, ktorá ho vypočítala</source>
        <translation>Odkud bod pochází: zadaný, importovaný nebo úloha, která jej vypočítala</translation>
    </message>
    <message>
        <source>V zozname: %1.</source>
        <translation>V seznamu: %1.</translation>
    </message>
    <message>
        <source>„%1“ nie je číslo.</source>
        <translation>„%1“ není číslo.</translation>
    </message>
    <message>
        <source>Stredná chyba nemôže byť záporná.</source>
        <translation>Střední chyba nemůže být záporná.</translation>
    </message>
    <message>
        <source>Bod musí mať číslo.</source>
        <translation>Bod musí mít číslo.</translation>
    </message>
    <message>
        <source>Bod „%1“ už je v zozname.</source>
        <translation>Bod „%1“ už je v seznamu.</translation>
    </message>
    <message>
        <source>Bod „%1“ v zozname nie je.</source>
        <translation>Bod „%1“ v seznamu není.</translation>
    </message>
    <message>
        <source>Pridaný bod „%1“; zapíšte jeho súradnice.</source>
        <translation>Přidán bod „%1“; zapište jeho souřadnice.</translation>
    </message>
    <message>
        <source>Odstránené: %1.</source>
        <translation>Odstraněno: %1.</translation>
    </message>
    <message>
        <source>Text oddelený medzerami (*.txt)</source>
        <translation>Text oddělený mezerami (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený tabulátormi (*.txt)</source>
        <translation>Text oddělený tabulátory (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený čiarkami (*.txt)</source>
        <translation>Text oddělený čárkami (*.txt)</translation>
    </message>
    <message>
        <source>Text oddelený bodkočiarkami (*.txt)</source>
        <translation>Text oddělený středníky (*.txt)</translation>
    </message>
    <message>
        <source>CSV pre tabuľkový procesor (*.csv)</source>
        <translation>CSV pro tabulkový procesor (*.csv)</translation>
    </message>
    <message>
        <source>Exportovať zoznam súradníc</source>
        <translation>Exportovat seznam souřadnic</translation>
    </message>
    <message>
        <source>Importovať body</source>
        <translation>Importovat body</translation>
    </message>
    <message>
        <source>Textové súbory bodov (*.txt *.csv *.dat *.xyz);;Všetky súbory (*)</source>
        <translation>Textové soubory bodů (*.txt *.csv *.dat *.xyz);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Súbor má %1 MiB; bodov sa číta najviac zo súboru do %2 MiB.</source>
        <translation>Soubor má %1 MiB; body se čtou nejvýše ze souboru do %2 MiB.</translation>
    </message>
    <message>
        <source>Súbor sa nedá čítať: %1.</source>
        <translation>Soubor nelze číst: %1.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>Soubor „%1“ se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Bod „%1“ už je v zozname súradníc.</source>
        <translation>Bod „%1“ už je v seznamu souřadnic.</translation>
    </message>
    <message>
        <source>V zozname: %1.
V súbore: %2.</source>
        <translation>V seznamu: %1.
V souboru: %2.</translation>
    </message>
    <message>
        <source>Ponechať</source>
        <translation>Ponechat</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Premenovať na „%1“</source>
        <translation>Přejmenovat na „%1“</translation>
    </message>
    <message>
        <source>Z „%1“ pridané: %2</source>
        <translation>Z „%1“ přidáno: %2</translation>
    </message>
    <message>
        <source>nahradené: %1</source>
        <translation>nahrazeno: %1</translation>
    </message>
    <message>
        <source>premenované: %1</source>
        <translation>přejmenováno: %1</translation>
    </message>
    <message>
        <source>ponechané v zozname: %1</source>
        <translation>ponecháno v seznamu: %1</translation>
    </message>
    <message>
        <source>Zoznam sa nepodarilo uložiť do súboru „%1“.</source>
        <translation>Seznam se nepodařilo uložit do souboru „%1“.</translation>
    </message>
    <message>
        <source>Do „%1“ zapísané: %2.</source>
        <translation>Do „%1“ zapsáno: %2.</translation>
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
        <translation>mXY ve vypočteném bodě </translation>
    </message>
    <message>
        <source>nedá sa určiť</source>
        <translation>nelze určit</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>najmenšia mXY na mape: </source>
        <translation>nejmenší mXY na mapě: </translation>
    </message>
    <message>
        <source> mm v bode Y = </source>
        <translation> mm v bodě Y = </translation>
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
        <translation>nejmenší mXY na mapě: mapa nemá žádnou hodnotu</translation>
    </message>
    <message>
        <source>Mapa presnosti mXY</source>
        <translation>Mapa přesnosti mXY</translation>
    </message>
    <message>
        <source>nebezpečná kružnica</source>
        <translation>nebezpečná kružnice</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source> alebo </source>
        <translation> nebo </translation>
    </message>
    <message>
        <source>suradnice-batch [voľby] SÚBOR…</source>
        <translation>suradnice-batch [volby] SOUBOR…</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out SLOŽKA --task ÚLOHA=POČET… [volby]</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KLÍČ SOUBOR… [volby]</translation>
    </message>
    <message>
        <source>Vypočíta každé cvičenie súborov cvičení programu Súradnice (.sur) príkazom Rataj okna programu, s presnosťou tam, kde ju má cvičenie zapnutú, a zapíše jeden riadok na cvičenie. Cvičenie, ktoré sa vypočítať nedá, zapíše na štandardný chybový výstup „ERROR: SÚBOR#N: “, hlásenia okna a ich vysvetlenia; beh pokračuje ďalším cvičením.</source>
        <translation>Vypočítá každé cvičení souborů cvičení programu Súradnice (.sur) příkazem Počítej okna programu, s přesností tam, kde ji má cvičení zapnutou, a zapíše jeden řádek na cvičení. Cvičení, které se vypočítat nedá, zapíše na standardní chybový výstup „ERROR: SOUBOR#N: “, hlášení okna a jejich vysvětlení; běh pokračuje dalším cvičením.</translation>
    </message>
    <message>
        <source>Podpríkazy:
  generate   cvičenia pre triedu zo semena: súbory študentov, kľúč
             a listy PDF (suradnice-batch generate --help)
  check      porovná hodnoty študentov s kľúčom (suradnice-batch check --help)</source>
        <translation>Podpříkazy:
  generate   cvičení pro třídu ze semínka: soubory studentů, klíč
             a listy PDF (suradnice-batch generate --help)
  check      porovná hodnoty studentů s klíčem (suradnice-batch check --help)</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla výstupu (text a CSV), protokolov a plánov majú oddeľovač voľby -s, predvolene bodku; JSON Lines a súbory cvičení majú vždy bodku.</source>
        <translation>Desetinný oddělovač: všechna čísla výstupu (text a CSV), protokolů a plánů mají oddělovač volby -s, výchozí je tečka; JSON Lines a soubory cvičení mají vždy tečku.</translation>
    </message>
    <message>
        <source>Súbory --protocol a --plan sú SÚBOR-N.prípona (SÚBOR bez prípony, stdin pre -, N od 1). Keby dva vstupy dali to isté meno (rovnaký názov v dvoch priečinkoch, stdin.sur a -, protokol a plán PDF v jednom priečinku), beh nič nezapíše a skončí kódom 2; vstupný súbor sa nikdy neprepíše.</source>
        <translation>Soubory --protocol a --plan jsou SOUBOR-N.přípona (SOUBOR bez přípony, stdin pro -, N od 1). Kdyby dva vstupy daly stejné jméno (stejný název ve dvou složkách, stdin.sur a -, protokol a plán PDF v jedné složce), běh nic nezapíše a skončí kódem 2; vstupní soubor se nikdy nepřepíše.</translation>
    </message>
    <message>
        <source>formát</source>
        <translation>formát</translation>
    </message>
    <message>
        <source>Formát výstupu: text (predvolený; polia oddelené tabulátorom, číslice okna), csv alebo jsonl (JSON Lines), oba v plnej presnosti.</source>
        <translation>Formát výstupu: text (výchozí; pole oddělená tabulátorem, číslice okna), csv nebo jsonl (JSON Lines), oba v plné přesnosti.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač výstupu, protokolov a plánov: . (predvolený) alebo ,; CSV potom oddeľuje polia znakom ;.</source>
        <translation>Desetinný oddělovač výstupu, protokolů a plánů: . (výchozí) nebo ,; CSV pak odděluje pole znakem ;.</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>Protokol výpočtu každého cvičenia do priečinka.</source>
        <translation>Protokol výpočtu každého cvičení do složky.</translation>
    </message>
    <message>
        <source>Formát protokolov: text (predvolený), html alebo pdf.</source>
        <translation>Formát protokolů: text (výchozí), html nebo pdf.</translation>
    </message>
    <message>
        <source>Dátum a čas, ktorý protokoly uvádzajú (predvolene teraz), napríklad pre kľúč, ktorého súbory sa od behu k behu nemenia.</source>
        <translation>Datum a čas, které protokoly uvádějí (výchozí nyní), například pro klíč, jehož soubory se od běhu k běhu nemění.</translation>
    </message>
    <message>
        <source>Situačný plán každého vypočítaného cvičenia do priečinka.</source>
        <translation>Situační plán každého vypočteného cvičení do složky.</translation>
    </message>
    <message>
        <source>Súbor plánu: pdf (predvolený; list v skutočnej mierke), svg (ten istý list), png (list ako obrázok) alebo dxf (výkres v skutočných súradniciach).</source>
        <translation>Soubor plánu: pdf (výchozí; list ve skutečném měřítku), svg (tentýž list), png (list jako obrázek) nebo dxf (výkres ve skutečných souřadnicích).</translation>
    </message>
    <message>
        <source>Papier listu: A4 (predvolený) alebo A3.</source>
        <translation>Papír listu: A4 (výchozí) nebo A3.</translation>
    </message>
    <message>
        <source>List naležato.</source>
        <translation>List na šířku.</translation>
    </message>
    <message>
        <source>Menovateľ mierky, jeden z radu %1 (ako v dialógu exportu plánu); predvolene najväčšia mierka radu, v ktorej sa útvar zmestí na list. Podľa nej majú veľkosť aj texty DXF.</source>
        <translation>Jmenovatel měřítka, jeden z řady %1 (jako v dialogu exportu plánu); výchozí je největší měřítko řady, ve kterém se obrazec vejde na list. Podle něj mají velikost i texty DXF.</translation>
    </message>
    <message>
        <source>Zväčšenie elíps chýb; predvolene okrúhly násobok, s ktorým má najväčšia na papieri asi 15 mm.</source>
        <translation>Zvětšení elips chyb; výchozí je okrouhlý násobek, se kterým má největší na papíře asi 15 mm.</translation>
    </message>
    <message>
        <source>Rozlíšenie plánu png: 150, 300 (predvolené) alebo 600.</source>
        <translation>Rozlišení plánu png: 150, 300 (výchozí) nebo 600.</translation>
    </message>
    <message>
        <source>DXF: x = Y a y = X namiesto x = -Y a y = -X (otočenie okna plánu).</source>
        <translation>DXF: x = Y a y = X místo x = -Y a y = -X (otočení okna plánu).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>SOUBOR…</translation>
    </message>
    <message>
        <source>Súbory cvičení; - číta štandardný vstup.</source>
        <translation>Soubory cvičení; - čte standardní vstup.</translation>
    </message>
    <message>
        <source>Neznámy formát výstupu %1 (text, csv alebo jsonl).</source>
        <translation>Neznámý formát výstupu %1 (text, csv nebo jsonl).</translation>
    </message>
    <message>
        <source>Neznámy formát protokolu %1 (text, html alebo pdf).</source>
        <translation>Neznámý formát protokolu %1 (text, html nebo pdf).</translation>
    </message>
    <message>
        <source>Voľby --protocol a --plan potrebujú priečinok.</source>
        <translation>Volby --protocol a --plan potřebují složku.</translation>
    </message>
    <message>
        <source>Neznámy formát plánu %1 (pdf, svg, png alebo dxf).</source>
        <translation>Neznámý formát plánu %1 (pdf, svg, png nebo dxf).</translation>
    </message>
    <message>
        <source>Papier je A4 alebo A3 (nie %1).</source>
        <translation>Papír je A4 nebo A3 (ne %1).</translation>
    </message>
    <message>
        <source>Mierka je jedna z %1 (nie %2).</source>
        <translation>Měřítko je jedno z %1 (ne %2).</translation>
    </message>
    <message>
        <source>Zväčšenie elíps je kladné číslo (nie %1).</source>
        <translation>Zvětšení elips je kladné číslo (ne %1).</translation>
    </message>
    <message>
        <source>Rozlíšenie je 150, 300 alebo 600 (nie %1).</source>
        <translation>Rozlišení je 150, 300 nebo 600 (ne %1).</translation>
    </message>
    <message>
        <source>Voľby --plan-… potrebujú --plan.</source>
        <translation>Volby --plan-… potřebují --plan.</translation>
    </message>
    <message>
        <source>Nie je zadaný žiadny súbor cvičení (- číta štandardný vstup).</source>
        <translation>Není zadán žádný soubor cvičení (- čte standardní vstup).</translation>
    </message>
    <message>
        <source>%1 %2 by prepísal vstupný súbor.</source>
        <translation>%1 %2 by přepsal vstupní soubor.</translation>
    </message>
    <message>
        <source>Súradnice </source>
        <translation>Súradnice </translation>
    </message>
    <message>
        <source>protokol: </source>
        <translation>protokol: </translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>plán: súbor</source>
        <translation>plán: soubor</translation>
    </message>
    <message>
        <source>plán: </source>
        <translation>plán: </translation>
    </message>
    <message>
        <source>ERROR: %1 a %2 by zapísali tie isté súbory %3-N; premenujte jeden z nich. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1 a %2 by zapsaly tytéž soubory %3-N; přejmenujte jeden z nich. Nic se nezapsalo.
</translation>
    </message>
    <message>
        <source>ERROR: %1: protokoly a plány by mali tie isté mená (SÚBOR-N%2); zvoľte pre ne rôzne priečinky. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1: protokoly a plány by měly stejná jména (SOUBOR-N%2); zvolte pro ně různé složky. Nic se nezapsalo.
</translation>
    </message>
    <message>
        <source>ERROR: %1: priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: složku nelze vytvořit.
</translation>
    </message>
    <message>
        <source>suradnice-batch: --plan: plány potrebujú QGuiApplication (písma).
</source>
        <translation>suradnice-batch: --plan: plány potřebují QGuiApplication (písma).
</translation>
    </message>
    <message>
        <source>ERROR: %1: Priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: Složku nelze vytvořit.
</translation>
    </message>
    <message>
        <source>Zobrazí túto pomoc.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>Zobrazí verziu.</source>
        <translation>Zobrazí verzi.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Jazyk (--language) je sk, cs alebo en (nie %1).</source>
        <translation>Jazyk (--language) je sk, cs nebo en (ne %1).</translation>
    </message>
    <message>
        <source>papier</source>
        <translation>papír</translation>
    </message>
    <message>
        <source>znak</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>protokol</source>
        <translation>protokol</translation>
    </message>
    <message>
        <source>Cvičenie je na odovzdanie: hodnoty programu k nemu dáva iba kľúč učiteľa (suradnice-batch check KĽÚČ SÚBOR).</source>
        <translation>Cvičení je k odevzdání: hodnoty programu k němu dává jen klíč učitele (suradnice-batch check KLÍČ SOUBOR).</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>uhly a smerníky</source>
        <translation>úhly a směrníky</translation>
    </message>
    <message>
        <source>dĺžky</source>
        <translation>délky</translation>
    </message>
    <message>
        <source>súradnice a ich rozdiely</source>
        <translation>souřadnice a jejich rozdíly</translation>
    </message>
    <message>
        <source>bezrozmerné (tangensy, kotangensy, pomery)</source>
        <translation>bezrozměrné (tangenty, kotangenty, poměry)</translation>
    </message>
    <message>
        <source>prvky presnosti (rozptyly, mXY, polosi elipsy)</source>
        <translation>prvky přesnosti (rozptyly, mXY, poloosy elipsy)</translation>
    </message>
    <message>
        <source>uhly elipsy (2θ, ROT)</source>
        <translation>úhly elipsy (2θ, ROT)</translation>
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
        <translation> % hodnoty, nejméně ± </translation>
    </message>
    <message>
        <source>nevyplnené</source>
        <translation>nevyplněné</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>chybné</source>
        <translation>chybně</translation>
    </message>
    <message>
        <source>nie je číslo</source>
        <translation>není číslo</translation>
    </message>
    <message>
        <source>následok (správne z vašich hodnôt)</source>
        <translation>následek (správně z vašich hodnot)</translation>
    </message>
    <message>
        <source>nasleduje z chyby vyššie</source>
        <translation>plyne z chyby výše</translation>
    </message>
    <message>
        <source>súradnica </source>
        <translation>souřadnice </translation>
    </message>
    <message>
        <source> nového bodu </source>
        <translation> nového bodu </translation>
    </message>
    <message>
        <source>suradnice-batch check</source>
        <translation>suradnice-batch check</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Súhrn za každého študenta do tohto súboru (CSV) namiesto na koniec výstupu; nesmie to byť žiadny zo vstupov.</source>
        <translation>Souhrn za každého studenta do tohoto souboru (CSV) místo na konec výstupu; nesmí to být žádný ze vstupů.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel CSV: . (predvolený) alebo ,; polia potom oddeľuje ; namiesto ,.</source>
        <translation>Desetinný oddělovač čísel CSV: . (výchozí) nebo ,; pole pak odděluje ; místo ,.</translation>
    </message>
    <message>
        <source>KĽÚČ</source>
        <translation>KLÍČ</translation>
    </message>
    <message>
        <source>Kľúč, ktorý zapísal generate (kluc.sur).</source>
        <translation>Klíč, který zapsal generate (kluc.sur).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>SOUBOR…</translation>
    </message>
    <message>
        <source>Súbory cvičení študentov s ich hodnotami.</source>
        <translation>Soubory cvičení studentů s jejich hodnotami.</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KLÍČ SOUBOR… [volby]</translation>
    </message>
    <message>
        <source>Porovná hodnoty, ktoré študenti zapísali do svojich súborov cvičení, s kľúčom: riadok CSV za každého študenta a veličinu (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), potom po prázdnom riadku súhrn za každého študenta (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</source>
        <translation>Porovná hodnoty, které studenti zapsali do svých souborů cvičení, s klíčem: řádek CSV za každého studenta a veličinu (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), potom po prázdném řádku souhrn za každého studenta (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla CSV majú oddeľovač voľby -s, predvolene bodku, aj hodnoty študenta. Bunka, ktorú by tabuľkový procesor spustil ako vzorec (začína = + - @ a nie je číslom), začína apostrofom.</source>
        <translation>Desetinný oddělovač: všechna čísla CSV mají oddělovač volby -s, výchozí je tečka, i hodnoty studenta. Buňka, kterou by tabulkový procesor spustil jako vzorec (začíná = + - @ a není číslem), začíná apostrofem.</translation>
    </message>
    <message>
        <source>Cvičenie, ktoré sa nedá prečítať, nie je v kľúči alebo má hodnoty s neznámym id, a súhrn, ktorý sa nedá zapísať, dajú kód 1; kľúč alebo súbor študenta, ktorý sa nedá čítať, a súhrn, ktorý by prepísal vstup, kód 2.</source>
        <translation>Cvičení, které nelze přečíst, není v klíči nebo má hodnoty s neznámým id, a souhrn, který nelze zapsat, dají kód 1; klíč nebo soubor studenta, který nelze číst, a souhrn, který by přepsal vstup, kód 2.</translation>
    </message>
    <message>
        <source>Treba kľúč a aspoň jeden súbor študenta.</source>
        <translation>Je třeba klíč a aspoň jeden soubor studenta.</translation>
    </message>
    <message>
        <source>Voľba --summary potrebuje názov súboru.</source>
        <translation>Volba --summary potřebuje název souboru.</translation>
    </message>
    <message>
        <source>check: súhrn </source>
        <translation>check: souhrn </translation>
    </message>
    <message>
        <source> by prepísal vstupný súbor </source>
        <translation> by přepsal vstupní soubor </translation>
    </message>
    <message>
        <source>check: kľúč: </source>
        <translation>check: klíč: </translation>
    </message>
    <message>
        <source>: hodnoty s id, ktoré úloha nemá, sa neposúdili: </source>
        <translation>: hodnoty s id, které úloha nemá, se neposoudily: </translation>
    </message>
    <message>
        <source>výmery</source>
        <translation>výměry</translation>
    </message>
    <message>
        <source>Známky triedy: tabuľka na jednej strane PDF (SÚBOR.pdf) a CSV za študentov (SÚBOR-studenti.csv) a za veličiny (SÚBOR-veliciny.csv).</source>
        <translation>Známky třídy: tabulka na jedné straně PDF (SOUBOR.pdf) a CSV za studenty (SOUBOR-studenti.csv) a za veličiny (SOUBOR-veliciny.csv).</translation>
    </message>
    <message>
        <source>Body za veličinu druhu (uhol, dlzka, suradnica, cislo, presnost, uhol_elipsy, novy_bod, vymera), napr. novy_bod=3,uhol=0.5; predvolene 1, za súradnicu nového bodu 2. Následok skoršej chyby body neuberie.</source>
        <translation>Body za veličinu druhu (uhol, dlzka, suradnica, cislo, presnost, uhol_elipsy, novy_bod, vymera), např. novy_bod=3,uhol=0.5; výchozí 1, za souřadnici nového bodu 2. Následek dřívější chyby body neubere.</translation>
    </message>
    <message>
        <source>Predmet v hlavičke tabuľky známok.</source>
        <translation>Předmět v hlavičce tabulky známek.</translation>
    </message>
    <message>
        <source>Dátum v hlavičke tabuľky známok.</source>
        <translation>Datum v hlavičce tabulky známek.</translation>
    </message>
    <message>
        <source>Voľba --marks potrebuje názov súboru.</source>
        <translation>Volba --marks potřebuje název souboru.</translation>
    </message>
    <message>
        <source>Voľba --points patrí k --marks.</source>
        <translation>Volba --points patří k --marks.</translation>
    </message>
    <message>
        <source>check: známky </source>
        <translation>check: známky </translation>
    </message>
    <message>
        <source> by prepísali súbor </source>
        <translation> by přepsaly soubor </translation>
    </message>
    <message>
        <source>check: známky (PDF) potrebujú QGuiApplication.
</source>
        <translation>check: známky (PDF) potřebují QGuiApplication.
</translation>
    </message>
</context>
<context>
    <name>classcheck</name>
    <message>
        <source>Cvičenie súboru nie je v kľúči (zmenené zadanie?).</source>
        <translation>Cvičení souboru není v klíči (změněné zadání?).</translation>
    </message>
    <message>
        <source>Cvičenie kľúča sa nedá vypočítať.</source>
        <translation>Cvičení klíče nelze vypočítat.</translation>
    </message>
    <message>
        <source>Súbor neobsahuje hodnoty študenta.</source>
        <translation>Soubor neobsahuje hodnoty studenta.</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>Súbor je cvičenie študenta na odovzdanie, nie kľúč; kľúč triedy je kluc.sur.</source>
        <translation>Soubor je cvičení studenta k odevzdání, ne klíč; klíč třídy je kluc.sur.</translation>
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
        <translation>Náčrt, ne v měřítku</translation>
    </message>
    <message>
        <source>Cvičenie č. %1</source>
        <translation>Cvičení č. %1</translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation>Jméno: ______________________</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>střední chyba</translation>
    </message>
    <message>
        <source>Úloha: vypočítajte súradnice %1 %2</source>
        <translation>Úloha: vypočítejte souřadnice %1 %2</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>  bod </source>
        <translation>  bod </translation>
    </message>
    <message>
        <source>Cvičenie č. </source>
        <translation>Cvičení č. </translation>
    </message>
    <message>
        <source>Zadania cvičení</source>
        <translation>Zadání cvičení</translation>
    </message>
    <message>
        <source>Kľúč cvičení</source>
        <translation>Klíč cvičení</translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá vytvoriť.</source>
        <translation>Složku „%1“ nelze vytvořit.</translation>
    </message>
    <message>
        <source>Priečinok „%1“ obsahuje súbory skoršej triedy: %2.</source>
        <translation>Složka „%1“ obsahuje soubory dřívější třídy: %2.</translation>
    </message>
    <message>
        <source>Súbor skoršej triedy „%1“ sa nedá odstrániť.</source>
        <translation>Soubor dřívější třídy „%1“ nelze odstranit.</translation>
    </message>
    <message>
        <source>Meno: %1</source>
        <translation>Jméno: %1</translation>
    </message>
    <message>
        <source>Dané body (dané súradnice)</source>
        <translation>Dané body (dané souřadnice)</translation>
    </message>
    <message>
        <source>Merané hodnoty (namerané v teréne)</source>
        <translation>Měřené hodnoty (naměřené v terénu)</translation>
    </message>
    <message>
        <source>meraná veličina</source>
        <translation>měřená veličina</translation>
    </message>
    <message>
        <source>čo sa meralo</source>
        <translation>co se měřilo</translation>
    </message>
    <message>
        <source>nameraná hodnota</source>
        <translation>naměřená hodnota</translation>
    </message>
    <message>
        <source> a strednú chybu %1.</source>
        <translation> a střední chybu %1.</translation>
    </message>
    <message>
        <source> a stredné chyby %1.</source>
        <translation> a střední chyby %1.</translation>
    </message>
    <message>
        <source>Úloha: vypočítajte %1</source>
        <translation>Úloha: vypočítejte %1</translation>
    </message>
    <message>
        <source>, %1 strednú súradnicovú chybu mXY a strednú elipsu chýb (polosi A, B a jej smerník ROT).</source>
        <translation>, %1 střední souřadnicovou chybu mXY a střední elipsu chyb (poloosy A, B a její směrník ROT).</translation>
    </message>
    <message>
        <source>bod %1:  mXY = ________ m   A = ________ m   B = ________ m   ROT = __________ gon</source>
        <translation>bod %1:  mXY = ________ m   A = ________ m   B = ________ m   ROT = __________ gon</translation>
    </message>
    <message>
        <source>     stredná chyba = ________</source>
        <translation>     střední chyba = ________</translation>
    </message>
    <message>
        <source>Hodnoty z presných súradníc útvaru</source>
        <translation>Hodnoty z přesných souřadnic obrazce</translation>
    </message>
    <message>
        <source>Skutočné nové body útvaru</source>
        <translation>Skutečné nové body obrazce</translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>úloha</translation>
    </message>
    <message>
        <source>skutočný Y [m]</source>
        <translation>skutečné Y [m]</translation>
    </message>
    <message>
        <source>skutočný X [m]</source>
        <translation>skutečné X [m]</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kľúč – výsledky cvičení&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;h1&gt;Klíč – výsledky cvičení&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Vypočítané hodnoty&lt;/h2&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č.&lt;/th&gt;&lt;th&gt;úloha&lt;/th&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;&lt;th&gt;stredná chyba&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h2&gt;Vypočtené hodnoty&lt;/h2&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č.&lt;/th&gt;&lt;th&gt;úloha&lt;/th&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;&lt;th&gt;střední chyba&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Kľúč – výsledky cvičení</source>
        <translation>Klíč – výsledky cvičení</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>č.</translation>
    </message>
    <message>
        <source>Kľúč – cvičenie č. </source>
        <translation>Klíč – cvičení č. </translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>veličina</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Kľúč – vypočítané hodnoty</source>
        <translation>Klíč – vypočtené hodnoty</translation>
    </message>
</context>
<context>
    <name>classwork</name>
    <message>
        <source>Úloha s kódom </source>
        <translation>Úloha s kódem </translation>
    </message>
    <message>
        <source> neexistuje.</source>
        <translation> neexistuje.</translation>
    </message>
    <message>
        <source>Počet cvičení nemôže byť záporný.</source>
        <translation>Počet cvičení nemůže být záporný.</translation>
    </message>
    <message>
        <source>Naraz sa dá vytvoriť najviac </source>
        <translation>Najednou lze vytvořit nejvýše </translation>
    </message>
    <message>
        <source> cvičení.</source>
        <translation> cvičení.</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno cvičenie.</source>
        <translation>Zvolte aspoň jedno cvičení.</translation>
    </message>
    <message>
        <source>Rozsah súradníc má mať dolnú hranicu menšiu ako hornú, obe najviac </source>
        <translation>Rozsah souřadnic má mít dolní mez menší než horní, obě nejvýše </translation>
    </message>
    <message>
        <source> m od nuly.</source>
        <translation> m od nuly.</translation>
    </message>
    <message>
        <source>Rozsah dĺžok má byť od </source>
        <translation>Rozsah délek má být od </translation>
    </message>
    <message>
        <source> do </source>
        <translation> do </translation>
    </message>
    <message>
        <source> m, s dolnou hranicou menšou ako horná.</source>
        <translation> m, s dolní mezí menší než horní.</translation>
    </message>
    <message>
        <source>Najkratšia dĺžka sa nezmestí do rozsahu súradníc.</source>
        <translation>Nejkratší délka se nevejde do rozsahu souřadnic.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť kladné čísla.</source>
        <translation>Střední chyby mají být kladná čísla.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť najviac </source>
        <translation>Střední chyby mají být nejvýše </translation>
    </message>
    <message>
        <source> (m alebo gon).</source>
        <translation> (m nebo gon).</translation>
    </message>
    <message>
        <source>Hranica mXY má byť kladné číslo alebo 0 pre predvolenú.</source>
        <translation>Mez mXY má být kladné číslo nebo 0 pro výchozí.</translation>
    </message>
    <message>
        <source>Uhly sa zaokrúhľujú na 0,1 mgon alebo na 1 mgon.</source>
        <translation>Úhly se zaokrouhlují na 0,1 mgon nebo na 1 mgon.</translation>
    </message>
    <message>
        <source>Dĺžky sa zaokrúhľujú na 2 až 4 desatinné miesta.</source>
        <translation>Délky se zaokrouhlují na 2 až 4 desetinná místa.</translation>
    </message>
    <message>
        <source>V daných rozsahoch súradníc a dĺžok a s hranicou mXY </source>
        <translation>V daných rozsazích souřadnic a délek a s mezí mXY </translation>
    </message>
    <message>
        <source> m sa pre úlohu „</source>
        <translation> m se pro úlohu „</translation>
    </message>
    <message>
        <source>“ nenašiel dobrý útvar ani po </source>
        <translation>“ nenašel dobrý obrazec ani po </translation>
    </message>
    <message>
        <source> pokusoch.</source>
        <translation> pokusech.</translation>
    </message>
    <message>
        <source>Zoznam má </source>
        <translation>Seznam má </translation>
    </message>
    <message>
        <source> študentov, úlohy však </source>
        <translation> studentů, úlohy však </translation>
    </message>
    <message>
        <source>Voľba „</source>
        <translation>Volba „</translation>
    </message>
    <message>
        <source>“ má </source>
        <translation>“ má </translation>
    </message>
    <message>
        <source> možností, číslované od 0.</source>
        <translation> možností, číslovaných od 0.</translation>
    </message>
    <message>
        <source>Žiadna úloha nemá voľbu „</source>
        <translation>Žádná úloha nemá volbu „</translation>
    </message>
    <message>
        <source>“.</source>
        <translation>“.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Jazyk pomoci a správ: sk, cs alebo en (inak podľa miestnych nastavení).</source>
        <translation>Jazyk nápovědy a zpráv: sk, cs nebo en (jinak podle místního nastavení).</translation>
    </message>
    <message>
        <source>Neznáma voľba %1.</source>
        <translation>Neznámá volba %1.</translation>
    </message>
    <message>
        <source>Voľbe %1 chýba hodnota.</source>
        <translation>Volbě %1 chybí hodnota.</translation>
    </message>
    <message>
        <source>Voľba %1 nemá hodnotu.</source>
        <translation>Volba %1 nemá hodnotu.</translation>
    </message>
    <message>
        <source>Použitie: </source>
        <translation>Použití: </translation>
    </message>
    <message>
        <source>

Voľby:
</source>
        <translation>

Volby:
</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač (--separator) je . alebo , (nie %1).</source>
        <translation>Desetinný oddělovač (--separator) je . nebo , (ne %1).</translation>
    </message>
    <message>
        <source>Návratový kód (rovnako pre všetky príkazy): 0 – všetko sa vykonalo; 1 – niektoré cvičenie sa nedalo prečítať, vypočítať alebo skontrolovať, alebo sa nedal zapísať niektorý výstup, ostatné sa vykonalo; 2 – príkaz sa nedal vykonať, ako bol zadaný: chyba príkazového riadka, nastavenia, ktoré nedajú cvičenia, vstupný súbor, ktorý sa nedá čítať, priečinok, ktorý sa nedá vytvoriť, alebo výstup, ktorý by prepísal vstup či iný výstup. Keď nastane 1 aj 2, platí 2.</source>
        <translation>Návratový kód (stejně pro všechny příkazy): 0 – vše se vykonalo; 1 – některé cvičení se nedalo přečíst, vypočítat nebo zkontrolovat, nebo se nedal zapsat některý výstup, ostatní se vykonalo; 2 – příkaz se nedal vykonat, jak byl zadán: chyba příkazového řádku, nastavení, která nedají cvičení, vstupní soubor, který nelze číst, složka, kterou nelze vytvořit, nebo výstup, který by přepsal vstup či jiný výstup. Když nastane 1 i 2, platí 2.</translation>
    </message>
    <message>
        <source>Riadky chýb: „ERROR: SÚBOR#N: …“ pre cvičenie (N je jeho poradie v súbore, od 1), „ERROR: SÚBOR: …“ pre celý súbor. Kľúče JSON sa v riadku cvičenia uvádzajú od cvičenia („merane.uhol“, „dane_body[0].X“; položky zoznamu sa v JSON počítajú od 0).</source>
        <translation>Řádky chyb: „ERROR: SOUBOR#N: …“ pro cvičení (N je jeho pořadí v souboru, od 1), „ERROR: SOUBOR: …“ pro celý soubor. Klíče JSON se v řádku cvičení uvádějí od cvičení („merane.uhol“, „dane_body[0].X“; položky seznamu se v JSON počítají od 0).</translation>
    </message>
    <message>
        <source>%1: %2
Pozri „%1 --help“.
</source>
        <translation>%1: %2
Viz „%1 --help“.
</translation>
    </message>
</context>
<context>
    <name>compute</name>
    <message>
        <source>Strednú chybu nemožno odhadnúť: </source>
        <translation>Střední chybu nelze odhadnout: </translation>
    </message>
    <message>
        <source>vypočítaný bod </source>
        <translation>vypočtený bod </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> leží na daném bodě </translation>
    </message>
    <message>
        <source> (v rámci zaokrúhlenia).</source>
        <translation> (v rámci zaokrouhlení).</translation>
    </message>
    <message>
        <source>vypočítané body 4 a 5 ležia na sebe (v rámci zaokrúhlenia).</source>
        <translation>vypočtené body 4 a 5 leží na sobě (v rámci zaokrouhlení).</translation>
    </message>
    <message>
        <source>lúče z bodov 4 a 5 k bodu </source>
        <translation>paprsky z bodů 4 a 5 k bodu </translation>
    </message>
    <message>
        <source> sú rovnobežné (súčet uhlov alfa a beta k nemu je 0 alebo 200 gon).</source>
        <translation> jsou rovnoběžné (součet úhlů alfa a beta k němu je 0 nebo 200 gon).</translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>slabý útvar pod </source>
        <translation>slabý obrazec pod </translation>
    </message>
    <message>
        <source> polomeru</source>
        <translation> poloměru</translation>
    </message>
    <message>
        <source>Slabý útvar: bod </source>
        <translation>Slabý obrazec: bod </translation>
    </message>
    <message>
        <source> leží blízko kružnice cez ostatné tri body (</source>
        <translation> leží blízko kružnice přes ostatní tři body (</translation>
    </message>
    <message>
        <source> polomeru, hranica </source>
        <translation> poloměru, mez </translation>
    </message>
    <message>
        <source>); výsledok je neistý.</source>
        <translation>); výsledek je nejistý.</translation>
    </message>
    <message>
        <source>uhol pretnutia zámer v novom bode</source>
        <translation>úhel protnutí záměr v novém bodě</translation>
    </message>
    <message>
        <source>dobrý útvar medzi </source>
        <translation>dobrý obrazec mezi </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source>Slabý útvar: zámery sa v novom bode pretínajú pod uhlom </source>
        <translation>Slabý obrazec: záměry se v novém bodě protínají pod úhlem </translation>
    </message>
    <message>
        <source> gon (mimo </source>
        <translation> gon (mimo </translation>
    </message>
    <message>
        <source> gon); výsledok je neistý.</source>
        <translation> gon); výsledek je nejistý.</translation>
    </message>
    <message>
        <source>odchýlka uhla ω1 od 0 alebo 200 gon (bod 4 na priamke 1–2)</source>
        <translation>odchylka úhlu ω1 od 0 nebo 200 gon (bod 4 na přímce 1–2)</translation>
    </message>
    <message>
        <source>Slabý útvar: uhol ω1 je takmer 0 alebo 200 gon, bod 4 leží takmer na priamke 1–2 a sínusová veta stráca platné číslice.</source>
        <translation>Slabý obrazec: úhel ω1 je téměř 0 nebo 200 gon, bod 4 leží téměř na přímce 1–2 a sinová věta ztrácí platné číslice.</translation>
    </message>
    <message>
        <source>vzdialenosť bodu 4 od nebezpečnej kružnice cez body 1, 2, 3 (podiel polomeru)</source>
        <translation>vzdálenost bodu 4 od nebezpečné kružnice přes body 1, 2, 3 (podíl poloměru)</translation>
    </message>
    <message>
        <source>uhol, pod ktorým vidieť základňu 1–2 z bodu </source>
        <translation>úhel, pod kterým je vidět základnu 1–2 z bodu </translation>
    </message>
    <message>
        <source>Slabý útvar: z bodu </source>
        <translation>Slabý obrazec: z bodu </translation>
    </message>
    <message>
        <source> vidieť základňu 1–2 pod uhlom </source>
        <translation> je vidět základnu 1–2 pod úhlem </translation>
    </message>
    <message>
        <source>uhol medzi zámerami z bodu </source>
        <translation>úhel mezi záměrami z bodu </translation>
    </message>
    <message>
        <source> na body </source>
        <translation> na body </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodu </source>
        <translation>Slabý obrazec: záměry z bodu </translation>
    </message>
    <message>
        <source> zvierajú uhol </source>
        <translation> svírají úhel </translation>
    </message>
    <message>
        <source>uhol pretnutia zámer z bodov 4 a 5 v bode </source>
        <translation>úhel protnutí záměr z bodů 4 a 5 v bodě </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodov 4 a 5 sa v bode </source>
        <translation>Slabý obrazec: záměry z bodů 4 a 5 se v bodě </translation>
    </message>
    <message>
        <source> pretínajú pod uhlom </source>
        <translation> protínají pod úhlem </translation>
    </message>
    <message>
        <source>Bod </source>
        <translation>Bod </translation>
    </message>
    <message>
        <source>: Y a X asi zamenené?</source>
        <translation>: Y a X asi zaměněné?</translation>
    </message>
    <message>
        <source> má Y väčšie ako X, kým ostatné dané body majú Y menšie ako X, a leží od nich ďalej ako </source>
        <translation> má Y větší než X, zatímco ostatní dané body mají Y menší než X, a leží od nich dál než </translation>
    </message>
    <message>
        <source> km; so zamenenými Y a X by ležal pri nich. V S-JTSK je Y vždy menšie ako X: skontrolujte poradie súradníc. Výpočet použil hodnoty, ako sú zadané.</source>
        <translation> km; se zaměněnými Y a X by ležel u nich. V S-JTSK je Y vždy menší než X: zkontrolujte pořadí souřadnic. Výpočet použil hodnoty, jak jsou zadány.</translation>
    </message>
    <message>
        <source>|odchýlka| ≤ </source>
        <translation>|odchylka| ≤ </translation>
    </message>
    <message>
        <source>Ťah prekračuje medznú </source>
        <translation>Pořad překračuje mezní </translation>
    </message>
    <message>
        <source> pri medzi </source>
        <translation> při mezi </translation>
    </message>
    <message>
        <source>uhlová odchýlka</source>
        <translation>úhlová odchylka</translation>
    </message>
    <message>
        <source>uhlovú odchýlku</source>
        <translation>úhlovou odchylku</translation>
    </message>
    <message>
        <source>polohová odchýlka</source>
        <translation>polohová odchylka</translation>
    </message>
    <message>
        <source>polohovú odchýlku</source>
        <translation>polohovou odchylku</translation>
    </message>
    <message>
        <source>kontrola voľného ťahu</source>
        <translation>kontrola volného pořadu</translation>
    </message>
    <message>
        <source>voľný ťah nemá kontrolu</source>
        <translation>volný pořad nemá kontrolu</translation>
    </message>
    <message>
        <source>Voľný ťah nemá žiadnu kontrolu: chybu v uhle ani v dĺžke neodhalí.</source>
        <translation>Volný pořad nemá žádnou kontrolu: chybu v úhlu ani v délce neodhalí.</translation>
    </message>
</context>
<context>
    <name>dxfwriter</name>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu.</source>
        <translation>Plán ještě není nakreslen – nejprve vypočítej úlohu.</translation>
    </message>
    <message>
        <source>Dočasný priečinok pre výkres sa nedá vytvoriť: %1.</source>
        <translation>Dočasnou složku pro výkres nelze vytvořit: %1.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá píše výkresy DXF: %1.</source>
        <translation>Chybí součást programu, která píše výkresy DXF: %1.</translation>
    </message>
    <message>
        <source>Stredné elipsy chýb zväčšené </source>
        <translation>Střední elipsy chyb zvětšené </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá zapísať.</source>
        <translation>Dočasný soubor výkresu nelze zapsat.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá čítať: %1.</source>
        <translation>Dočasný soubor výkresu nelze číst: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nepodarilo zapísať celý.</source>
        <translation>Dočasný soubor výkresu se nepodařilo zapsat celý.</translation>
    </message>
</context>
<context>
    <name>ellipse</name>
    <message>
        <source>stredná súradnicová chyba √((qXX + qYY)/2)</source>
        <translation>střední souřadnicová chyba √((qXX + qYY)/2)</translation>
    </message>
    <message>
        <source>√((qXX − qYY)² + 4·qXY²)</source>
        <translation>√((qXX − qYY)² + 4·qXY²)</translation>
    </message>
    <message>
        <source>veľká polos strednej elipsy chýb √((qXX + qYY + w)/2)</source>
        <translation>velká poloosa střední elipsy chyb √((qXX + qYY + w)/2)</translation>
    </message>
    <message>
        <source>malá polos strednej elipsy chýb √((qXX + qYY − w)/2)</source>
        <translation>malá poloosa střední elipsy chyb √((qXX + qYY − w)/2)</translation>
    </message>
    <message>
        <source>dvojnásobný uhol atg(2·qXY / (qXX − qYY))</source>
        <translation>dvojnásobný úhel atg(2·qXY / (qXX − qYY))</translation>
    </message>
    <message>
        <source>smerník veľkej polosi elipsy</source>
        <translation>směrník velké poloosy elipsy</translation>
    </message>
</context>
<context>
    <name>exercisedocument</name>
    <message>
        <source> (cvičenie %1 z %2)</source>
        <translation> (cvičení %1 z %2)</translation>
    </message>
    <message>
        <source>Súbor nemá cvičenie %1.</source>
        <translation>Soubor nemá cvičení %1.</translation>
    </message>
</context>
<context>
    <name>exercisefile</name>
    <message>
        <source>Cvičenie %1</source>
        <translation>Cvičení %1</translation>
    </message>
    <message>
        <source>má byť objekt { … }.</source>
        <translation>má být objekt { … }.</translation>
    </message>
    <message>
        <source>má byť zoznam [ … ].</source>
        <translation>má být seznam [ … ].</translation>
    </message>
    <message>
        <source>chýba.</source>
        <translation>chybí.</translation>
    </message>
    <message>
        <source>má %1 znakov; pole prijme zo súboru najviac %2.</source>
        <translation>má %1 znaků; pole přijme ze souboru nejvýše %2.</translation>
    </message>
    <message>
        <source>má byť text v úvodzovkách.</source>
        <translation>má být text v uvozovkách.</translation>
    </message>
    <message>
        <source>„%1“ nie je číslo s desatinnou bodkou (napríklad 1250.37); iný text sa zapisuje ako {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>„%1“ není číslo s desetinnou tečkou (například 1250.37); jiný text se zapisuje jako {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť číslo ako text (&quot;1250.37&quot;) alebo {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>má být číslo jako text (&quot;1250.37&quot;) nebo {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť true alebo false.</source>
        <translation>má být true nebo false.</translation>
    </message>
    <message>
        <source>„%1“ nie je úloha tohto programu (úlohy: %2).</source>
        <translation>„%1“ není úloha tohoto programu (úlohy: %2).</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu %1 body, nie %2.</source>
        <translation>má mít pro tuto úlohu %1 body, ne %2.</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu najviac %1 body.</source>
        <translation>má mít pro tuto úlohu nejvýše %1 body.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice (kľúč „format“ má byť „%1“).</source>
        <translation>Soubor není cvičení programu Súradnice (klíč „format“ má být „%1“).</translation>
    </message>
    <message>
        <source>Kľúč „version“ má byť celé kladné číslo.</source>
        <translation>Klíč „version“ má být celé kladné číslo.</translation>
    </message>
    <message>
        <source>Súbor je vo verzii formátu %1, ktorú zapisuje novší program; tento číta verziu %2. Otvorte ho novšou verziou programu Súradnice.</source>
        <translation>Soubor je ve verzi formátu %1, kterou zapisuje novější program; tento čte verzi %2. Otevřete jej novější verzí programu Súradnice.</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: kľúč „%3“ je v tom istom objekte dvakrát.</source>
        <translation>Řádek %1, sloupec %2: klíč „%3“ je v tomtéž objektu dvakrát.</translation>
    </message>
    <message>
        <source>Cvičenie %1: %2</source>
        <translation>Cvičení %1: %2</translation>
    </message>
    <message>
        <source>Súbor neobsahuje žiadne cvičenie.</source>
        <translation>Soubor neobsahuje žádné cvičení.</translation>
    </message>
    <message>
        <source>objekt nie je ukončený, chýba čiarka alebo „}“</source>
        <translation>objekt není ukončen, chybí čárka nebo „}“</translation>
    </message>
    <message>
        <source>za kľúčom chýba dvojbodka</source>
        <translation>za klíčem chybí dvojtečka</translation>
    </message>
    <message>
        <source>zoznam nie je ukončený, chýba čiarka alebo „]“</source>
        <translation>seznam není ukončen, chybí čárka nebo „]“</translation>
    </message>
    <message>
        <source>medzi hodnotami zoznamu chýba čiarka</source>
        <translation>mezi hodnotami seznamu chybí čárka</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>neplatná hodnota</translation>
    </message>
    <message>
        <source>súbor sa končí číslom</source>
        <translation>soubor končí číslem</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>neplatné číslo</translation>
    </message>
    <message>
        <source>neplatný znak za „\“ v texte</source>
        <translation>neplatný znak za „\“ v textu</translation>
    </message>
    <message>
        <source>text nie je platné UTF-8</source>
        <translation>text není platné UTF-8</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>text není ukončen uvozovkami</translation>
    </message>
    <message>
        <source>za čiarkou chýba kľúč</source>
        <translation>za čárkou chybí klíč</translation>
    </message>
    <message>
        <source>zátvorky sú vnorené hlbšie ako %1 úrovní</source>
        <translation>závorky jsou vnořené hlouběji než %1 úrovní</translation>
    </message>
    <message>
        <source>dokument je príliš veľký</source>
        <translation>dokument je příliš velký</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>za koncem dokumentu následuje další text</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>Soubor není platný JSON: řádek %1, sloupec %2: %3.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>Soubor není cvičení programu Súradnice: chybí objekt { &quot;format&quot;: … }.</translation>
    </message>
    <message>
        <source>Súbor „%1“ má %2 MiB; program otvára súbory najviac do %3 MiB.</source>
        <translation>Soubor „%1“ má %2 MiB; program otevírá soubory nejvýše do %3 MiB.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>Soubor „%1“ nelze číst: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ je väčší ako %2 MiB.</source>
        <translation>Soubor „%1“ je větší než %2 MiB.</translation>
    </message>
    <message>
        <source>má %1 riadkov; tabuľka prijme najviac %2.</source>
        <translation>má %1 řádků; tabulka přijme nejvýše %2.</translation>
    </message>
    <message>
        <source>má byť číslo.</source>
        <translation>má být číslo.</translation>
    </message>
    <message>
        <source>je prázdne.</source>
        <translation>je prázdné.</translation>
    </message>
    <message>
        <source>nemôže byť záporná.</source>
        <translation>nemůže být záporná.</translation>
    </message>
    <message>
        <source>má byť „zadany“, „importovany“ alebo „vypocitany“.</source>
        <translation>má být „zadany“, „importovany“ nebo „vypocitany“.</translation>
    </message>
    <message>
        <source>„%1“ je v zozname dvakrát.</source>
        <translation>„%1“ je v seznamu dvakrát.</translation>
    </message>
</context>
<context>
    <name>exercisestream</name>
    <message>
        <source>Súbor sa nedá čítať: %1.</source>
        <translation>Soubor nelze číst: %1.</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>Soubor není platný JSON: řádek %1, sloupec %2: %3.</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>text není ukončen uvozovkami</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „%1“</source>
        <translation>soubor končí před uzavřením „%1“</translation>
    </message>
    <message>
        <source>„%1“ nezatvára „%2“</source>
        <translation>„%1“ neuzavírá „%2“</translation>
    </message>
    <message>
        <source>súbor sa končí, kde má byť hodnota</source>
        <translation>soubor končí tam, kde má být hodnota</translation>
    </message>
    <message>
        <source>očakáva sa hodnota</source>
        <translation>očekává se hodnota</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: hodnota má viac ako %3 MiB.</source>
        <translation>Řádek %1, sloupec %2: hodnota má více než %3 MiB.</translation>
    </message>
    <message>
        <source>dokument má začínať objektom { … }</source>
        <translation>dokument má začínat objektem { … }</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>Soubor není cvičení programu Súradnice: chybí objekt { &quot;format&quot;: … }.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „{“</source>
        <translation>soubor končí před uzavřením „{“</translation>
    </message>
    <message>
        <source>za hodnotou má byť čiarka alebo „}“</source>
        <translation>za hodnotou má být čárka nebo „}“</translation>
    </message>
    <message>
        <source>očakáva sa kľúč v úvodzovkách</source>
        <translation>očekává se klíč v uvozovkách</translation>
    </message>
    <message>
        <source>za kľúčom má byť dvojbodka</source>
        <translation>za klíčem má být dvojtečka</translation>
    </message>
    <message>
        <source>„cvicenia“ má byť zoznam [ … ].</source>
        <translation>„cvicenia“ má být seznam [ … ].</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>za koncem dokumentu následuje další text</translation>
    </message>
    <message>
        <source>„cvicenia“ chýba.</source>
        <translation>„cvicenia“ chybí.</translation>
    </message>
    <message>
        <source>Súbor sa nedá čítať znova: %1.</source>
        <translation>Soubor nelze číst znovu: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá vytvoriť: %1.</source>
        <translation>Dočasný soubor nelze vytvořit: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá zapísať: %1.</source>
        <translation>Dočasný soubor nelze zapsat: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá čítať: %1.</source>
        <translation>Dočasný soubor nelze číst: %1.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „[“</source>
        <translation>soubor končí před uzavřením „[“</translation>
    </message>
    <message>
        <source>za cvičením má byť čiarka alebo „]“</source>
        <translation>za cvičením má být čárka nebo „]“</translation>
    </message>
    <message>
        <source>za čiarkou má nasledovať cvičenie</source>
        <translation>za čárkou má následovat cvičení</translation>
    </message>
    <message>
        <source>Cvičenie má viac ako %1 MiB.</source>
        <translation>Cvičení má více než %1 MiB.</translation>
    </message>
</context>
<context>
    <name>explain</name>
    <message>
        <source>Úlohy → </source>
        <translation>Úlohy → </translation>
    </message>
    <message>
        <source>čiarkou</source>
        <translation>čárkou</translation>
    </message>
    <message>
        <source>bodkou</source>
        <translation>tečkou</translation>
    </message>
    <message>
        <source>Číslo sa píše číslicami, desatinná časť sa oddeľuje </source>
        <translation>Číslo se píše číslicemi, desetinná část se odděluje </translation>
    </message>
    <message>
        <source> (podľa nastavení systému), bez medzier medzi číslicami a bez oddeľovačov tisícov, napríklad </source>
        <translation> (podle nastavení systému), bez mezer mezi číslicemi a bez oddělovačů tisíců, například </translation>
    </message>
    <message>
        <source>75 alebo 1</source>
        <translation>75 nebo 1</translation>
    </message>
    <message>
        <source>Pole </source>
        <translation>Pole </translation>
    </message>
    <message>
        <source> patrí k úlohe </source>
        <translation> patří k úloze </translation>
    </message>
    <message>
        <source> a v úlohe </source>
        <translation> a v úloze </translation>
    </message>
    <message>
        <source> sa nezobrazuje; výpočet presnosti však číta všetky polia stredných chýb, aj skryté. Zvoľte úlohu </source>
        <translation> se nezobrazuje; výpočet přesnosti však čte všechna pole středních chyb, i skrytá. Zvolte úlohu </translation>
    </message>
    <message>
        <source>), opravte pole a vráťte sa k úlohe </source>
        <translation>), opravte pole a vraťte se k úloze </translation>
    </message>
    <message>
        <source> v úlohe </source>
        <translation> v úloze </translation>
    </message>
    <message>
        <source>Číslo </source>
        <translation>Číslo </translation>
    </message>
    <message>
        <source> v poli </source>
        <translation> v poli </translation>
    </message>
    <message>
        <source> je mimo rozsahu, s ktorým program počíta (najviac asi 1</source>
        <translation> je mimo rozsah, se kterým program počítá (nejvýše asi 1</translation>
    </message>
    <message>
        <source> je prázdne. Napíšte doň číslo, napríklad </source>
        <translation> je prázdné. Napište do něj číslo, například </translation>
    </message>
    <message>
        <source> alebo 0.</source>
        <translation> nebo 0.</translation>
    </message>
    <message>
        <source>Text </source>
        <translation>Text </translation>
    </message>
    <message>
        <source> nie je číslo.</source>
        <translation> není číslo.</translation>
    </message>
    <message>
        <source> Desatinná časť sa podľa nastavení systému oddeľuje </source>
        <translation> Desetinná část se podle nastavení systému odděluje </translation>
    </message>
    <message>
        <source>: napíšte </source>
        <translation>: napište </translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané; odhad presnosti sa nevykonal.</source>
        <translation>

Souřadnice jsou vypočteny; odhad přesnosti se neprovedl.</translation>
    </message>
    <message>
        <source>Body </source>
        <translation>Body </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source> majú rovnaké súradnice (Y</source>
        <translation> mají stejné souřadnice (Y</translation>
    </message>
    <message>
        <source>, X</source>
        <translation>, X</translation>
    </message>
    <message>
        <source>Kružnica okolo bodu 1 s polomerom d1 = </source>
        <translation>Kružnice kolem bodu 1 s poloměrem d1 = </translation>
    </message>
    <message>
        <source> a kružnica okolo bodu 2 s polomerom d2 = </source>
        <translation> a kružnice kolem bodu 2 s poloměrem d2 = </translation>
    </message>
    <message>
        <source>sa nestretnú: d1 + d2 = </source>
        <translation>se nesetkají: d1 + d2 = </translation>
    </message>
    <message>
        <source> je menej ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> je méně než vzdálenost bodů 1 a 2, s12 = </translation>
    </message>
    <message>
        <source>sa nestretnú, jedna leží vnútri druhej: |d1 − d2| = </source>
        <translation>se nesetkají, jedna leží uvnitř druhé: |d1 − d2| = </translation>
    </message>
    <message>
        <source> je viac ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> je více než vzdálenost bodů 1 a 2, s12 = </translation>
    </message>
    <message>
        <source>Dĺžka je záporná (d1 = </source>
        <translation>Délka je záporná (d1 = </translation>
    </message>
    <message>
        <source>, d2 = </source>
        <translation>, d2 = </translation>
    </message>
    <message>
        <source>), takže z dĺžok a základnice 1–2 (s12 = </source>
        <translation>), takže z délek a základny 1–2 (s12 = </translation>
    </message>
    <message>
        <source>) sa trojuholník nedá zostrojiť.</source>
        <translation>) nelze sestrojit trojúhelník.</translation>
    </message>
    <message>
        <source>Výpočet narazil na neurčitý výraz (napríklad 0 / 0). Najčastejšie to znamená, že dva body majú rovnaké súradnice.</source>
        <translation>Výpočet narazil na neurčitý výraz (například 0 / 0). Nejčastěji to znamená, že dva body mají stejné souřadnice.</translation>
    </message>
    <message>
        <source>Výpočet delil nulou: obrazec je nevhodný (rovnobežné smery, nulový uhol alebo nulová dĺžka).</source>
        <translation>Výpočet dělil nulou: obrazec je nevhodný (rovnoběžné směry, nulový úhel nebo nulová délka).</translation>
    </message>
    <message>
        <source>Niektorý medzivýsledok prekročil rozsah čísel; skontrolujte, či zadané hodnoty nie sú príliš veľké.</source>
        <translation>Některý mezivýsledek překročil rozsah čísel; zkontrolujte, zda zadané hodnoty nejsou příliš velké.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil; výsledky sa nezmenili a patria k predchádzajúcim vstupom.</source>
        <translation>Výpočet se zastavil; výsledky se nezměnily a patří k předchozím vstupům.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil.</source>
        <translation>Výpočet se zastavil.</translation>
    </message>
    <message>
        <source>Funkcia dostala hodnotu mimo svojho definičného oboru (arkus kosínus alebo odmocnina); výsledok tohto kroku nie je číslo.</source>
        <translation>Funkce dostala hodnotu mimo svůj definiční obor (arkus kosinus nebo odmocnina); výsledek tohoto kroku není číslo.</translation>
    </message>
    <message>
        <source>Vypočítaný bod </source>
        <translation>Vypočtený bod </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> leží na daném bodě </translation>
    </message>
    <message>
        <source>, takže smer z neho sa nedá určiť.</source>
        <translation>, takže směr z něj nelze určit.</translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané správne; stredná chyba mXY sa nezmenila a patrí k predchádzajúcemu výpočtu.</source>
        <translation>

Souřadnice jsou vypočteny správně; střední chyba mXY se nezměnila a patří k předchozímu výpočtu.</translation>
    </message>
    <message>
        <source>, hranica </source>
        <translation>, mez </translation>
    </message>
    <message>
        <source>Vypočítané body 4 a 5 ležia na sebe</source>
        <translation>Vypočtené body 4 a 5 leží na sobě</translation>
    </message>
    <message>
        <source>majú rovnaké súradnice</source>
        <translation>mají stejné souřadnice</translation>
    </message>
    <message>
        <source>ich vzdialenosť </source>
        <translation>jejich vzdálenost </translation>
    </message>
    <message>
        <source>m je v rámci zaokrúhlenia súradníc</source>
        <translation>m je v rámci zaokrouhlení souřadnic</translation>
    </message>
    <message>
        <source>. Smer medzi nimi, z ktorého sa zostavuje riadok podmienky merania, preto neexistuje alebo ho tvoria len zaokrúhľovacie chyby; z tak zostaveného riadku by vyšla stredná chyba, ktorá vyzerá rozumne, ale je nesprávna.</source>
        <translation>. Směr mezi nimi, ze kterého se sestavuje řádek podmínky měření, proto neexistuje nebo ho tvoří jen zaokrouhlovací chyby; z takto sestaveného řádku by vyšla střední chyba, která vypadá rozumně, ale je nesprávná.</translation>
    </message>
    <message>
        <source>Lúče z bodov 4 a 5 k bodu </source>
        <translation>Paprsky z bodů 4 a 5 k bodu </translation>
    </message>
    <message>
        <source> sú rovnobežné (</source>
        <translation> jsou rovnoběžné (</translation>
    </message>
    <message>
        <source>): súčet uhlov alfa a beta k tomuto bodu je 0 alebo 200 gon, alebo bod </source>
        <translation>): součet úhlů alfa a beta k tomuto bodu je 0 nebo 200 gon, nebo bod </translation>
    </message>
    <message>
        <source> leží na priamke 4–5. Tvar trojuholníka z bodov 4, 5 a </source>
        <translation> leží na přímce 4–5. Tvar trojúhelníku z bodů 4, 5 a </translation>
    </message>
    <message>
        <source> potom uhly neurčujú a matica A sústavy podmienok je singulárna.</source>
        <translation> pak úhly neurčují a matice A soustavy podmínek je singulární.</translation>
    </message>
    <message>
        <source>Obe podmienky merania určujú bod 4 v tom istom smere (</source>
        <translation>Obě podmínky měření určují bod 4 v tomtéž směru (</translation>
    </message>
    <message>
        <source>. Matica A je tak až na zaokrúhlenie singulárna a jej inverzia by dala nezmyselné číslo.</source>
        <translation>. Matice A je tak až na zaokrouhlení singulární a její inverze by dala nesmyslné číslo.</translation>
    </message>
    <message>
        <source>

Odhad presnosti šíri stredné chyby lineárne, cez podmienky merania linearizované vo vypočítanom bode; pri takomto útvare sa stredná chyba prvého rádu odhadnúť nedá. Súradnice sú vypočítané; stredná chyba mXY sa ukazuje ako </source>
        <translation>

Odhad přesnosti šíří střední chyby lineárně, přes podmínky měření linearizované ve vypočteném bodě; u takového obrazce nelze střední chybu prvního řádu odhadnout. Souřadnice jsou vypočteny; střední chyba mXY se ukazuje jako </translation>
    </message>
    <message>
        <source> a elipsa chýb sa nekreslí.</source>
        <translation> a elipsa chyb se nekreslí.</translation>
    </message>
    <message>
        <source> – daný bod</source>
        <translation> – daný bod</translation>
    </message>
    <message>
        <source> v gonoch, v smere hodinových ručičiek (400 gon je plný uhol)</source>
        <translation> v gonech, ve směru hodinových ručiček (400 gon je plný úhel)</translation>
    </message>
    <message>
        <source> v gonoch, od osi +X k osi +Y (400 gon je plný uhol)</source>
        <translation> v gonech, od osy +X k ose +Y (400 gon je plný úhel)</translation>
    </message>
    <message>
        <source>číslo bodu </source>
        <translation>číslo bodu </translation>
    </message>
    <message>
        <source>Y bodu </source>
        <translation>Y bodu </translation>
    </message>
    <message>
        <source>X bodu </source>
        <translation>X bodu </translation>
    </message>
    <message>
        <source>mXY bodu </source>
        <translation>mXY bodu </translation>
    </message>
    <message>
        <source>stredná chyba k </source>
        <translation>střední chyba k </translation>
    </message>
    <message>
        <source>
Desatinná časť sa oddeľuje </source>
        <translation>
Desetinná část se odděluje </translation>
    </message>
    <message>
        <source>bodu </source>
        <translation>bodu </translation>
    </message>
    <message>
        <source>Číslo bodu </source>
        <translation>Číslo bodu </translation>
    </message>
    <message>
        <source>: ľubovoľný text, ktorým plán bod označí.</source>
        <translation>: libovolný text, kterým plán bod označí.</translation>
    </message>
    <message>
        <source>Súradnica Y </source>
        <translation>Souřadnice Y </translation>
    </message>
    <message>
        <source>, v metroch.
Súradnice sa píšu Y pred X.</source>
        <translation>, v metrech.
Souřadnice se píší Y před X.</translation>
    </message>
    <message>
        <source>Súradnica X </source>
        <translation>Souřadnice X </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY </source>
        <translation>Střední souřadnicová chyba mXY </translation>
    </message>
    <message>
        <source>, v metroch;
platí pre Y aj pre X.</source>
        <translation>, v metrech;
platí pro Y i pro X.</translation>
    </message>
    <message>
        <source>
(Pole úlohy </source>
        <translation>
(Pole úlohy </translation>
    </message>
    <message>
        <source>Stredná chyba hodnoty </source>
        <translation>Střední chyba hodnoty </translation>
    </message>
    <message>
        <source> v jednotke tej hodnoty (</source>
        <translation> v jednotce té hodnoty (</translation>
    </message>
    <message>
        <source>Číslo nového bodu </source>
        <translation>Číslo nového bodu </translation>
    </message>
    <message>
        <source>Súradnica Y nového bodu </source>
        <translation>Souřadnice Y nového bodu </translation>
    </message>
    <message>
        <source>, v metroch, vypočítaná tlačidlom Rataj (na 2 desatinné miesta).</source>
        <translation>, v metrech, vypočtená tlačítkem Počítej (na 2 desetinná místa).</translation>
    </message>
    <message>
        <source>Súradnica X nového bodu </source>
        <translation>Souřadnice X nového bodu </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY nového bodu </source>
        <translation>Střední souřadnicová chyba mXY nového bodu </translation>
    </message>
    <message>
        <source>, v metroch: √((mY² + mX²) / 2).
Počíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9); </source>
        <translation>, v metrech: √((mY² + mX²) / 2).
Počítá se, když je zapnuto Nastavení → Počítej přesnost (F9); </translation>
    </message>
    <message>
        <source> znamená, že pri takom útvare sa odhadnúť nedá.</source>
        <translation> znamená, že u takového obrazce ji nelze odhadnout.</translation>
    </message>
    <message>
        <source>Tento výsledok patrí k predchádzajúcim vstupom; nový výpočet: Rataj alebo Enter.</source>
        <translation>Tento výsledek patří k předchozím vstupům; nový výpočet: Počítej nebo Enter.</translation>
    </message>
    <message>
        <source> Uhol sa meria na bode 1 (stanovisko) od smeru na bod 2 (orientačný bod); z bodu do toho istého bodu žiadny smer nevedie. Zadajte súradnice oboch bodov.</source>
        <translation> Úhel se měří na bodě 1 (stanovisko) od směru na bod 2 (orientační bod); z bodu do téhož bodu žádný směr nevede. Zadejte souřadnice obou bodů.</translation>
    </message>
    <message>
        <source>Smerníky 1 (</source>
        <translation>Směrníky 1 (</translation>
    </message>
    <message>
        <source>) a 2 (</source>
        <translation>) a 2 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže priamky z bodov 1 a 2 sú rovnobežné (alebo splývajú) a nepretínajú sa v jednom bode.</source>
        <translation>) se liší o 0 nebo 200 gon, takže přímky z bodů 1 a 2 jsou rovnoběžné (nebo splývají) a neprotínají se v jednom bodě.</translation>
    </message>
    <message>
        <source> Uhly sa merajú od smeru medzi bodmi 1 a 2, a ten neexistuje.</source>
        <translation> Úhly se měří od směru mezi body 1 a 2, a ten neexistuje.</translation>
    </message>
    <message>
        <source>Uhly 1 (</source>
        <translation>Úhly 1 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže lúče z bodov 1 a 2 k novému bodu sú rovnobežné a nepretnú sa.</source>
        <translation>) se liší o 0 nebo 200 gon, takže paprsky z bodů 1 a 2 k novému bodu jsou rovnoběžné a neprotnou se.</translation>
    </message>
    <message>
        <source> Medzi nimi nie je základnica, na ktorej by sa z dĺžok dal zostrojiť trojuholník.</source>
        <translation> Mezi nimi není základna, na které by se z délek dal sestrojit trojúhelník.</translation>
    </message>
    <message>
        <source>Dĺžka </source>
        <translation>Délka </translation>
    </message>
    <message>
        <source> je nula: nový bod by ležal na danom bode a uhol trojuholníka pri ňom sa nedá určiť.</source>
        <translation> je nula: nový bod by ležel na daném bodě a úhel trojúhelníku u něj nelze určit.</translation>
    </message>
    <message>
        <source> Opravte dĺžky alebo súradnice bodov.</source>
        <translation> Opravte délky nebo souřadnice bodů.</translation>
    </message>
    <message>
        <source> Smer medzi nimi neexistuje.</source>
        <translation> Směr mezi nimi neexistuje.</translation>
    </message>
    <message>
        <source>Uhol 1 je nula: body 1 a 2 by sa z nového bodu videli v tom istom smere, a z takého merania sa poloha nového bodu nedá určiť.</source>
        <translation>Úhel 1 je nula: body 1 a 2 by se z nového bodu viděly v tomtéž směru, a z takového měření nelze polohu nového bodu určit.</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alfa 1</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alfa 2</translation>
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
        <translation>Úhel </translation>
    </message>
    <message>
        <source> je nula: daný bod by ležal na priamke 4–5 a lúče k nemu by sa nepretli.</source>
        <translation> je nula: daný bod by ležel na přímce 4–5 a paprsky k němu by se neprotnuly.</translation>
    </message>
    <message>
        <source>alfa 1 + beta 1 = </source>
        <translation>alfa 1 + beta 1 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 2 sú rovnobežné, takže sa v bode 2 nestretnú.</source>
        <translation>: paprsky z bodů 4 a 5 k bodu 2 jsou rovnoběžné, takže se v bodě 2 nesetkají.</translation>
    </message>
    <message>
        <source>alfa 2 + beta 2 = </source>
        <translation>alfa 2 + beta 2 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 1 sú rovnobežné, takže sa v bode 1 nestretnú.</source>
        <translation>: paprsky z bodů 4 a 5 k bodu 1 jsou rovnoběžné, takže se v bodě 1 nesetkají.</translation>
    </message>
    <message>
        <source>alfa 1 = alfa 2 a beta 1 = beta 2: body 1 a 2 by sa z bodov 4 a 5 videli v tých istých smeroch, teda na jednom mieste, hoci majú rôzne súradnice.</source>
        <translation>alfa 1 = alfa 2 a beta 1 = beta 2: body 1 a 2 by se z bodů 4 a 5 viděly v týchž směrech, tedy na jednom místě, ačkoli mají různé souřadnice.</translation>
    </message>
    <message>
        <source>Z toho istého dôvodu sa nedá vypočítať ani uhol trojuholníka pri bode 2. Ďalšie hlásenie ukončí výpočet.</source>
        <translation>Ze stejného důvodu nelze vypočítat ani úhel trojúhelníku u bodu 2. Další hlášení ukončí výpočet.</translation>
    </message>
    <message>
        <source>Uhol trojuholníka pri bode 1 sa nedá vypočítať: jeho kosínus vyšiel mimo intervalu od −1 do 1.</source>
        <translation>Úhel trojúhelníku u bodu 1 nelze vypočítat: jeho kosinus vyšel mimo interval od −1 do 1.</translation>
    </message>
    <message>
        <source>, kláves </source>
        <translation>, klávesa </translation>
    </message>
    <message>
        <source> v riadku </source>
        <translation> v řádku </translation>
    </message>
    <message>
        <source> tabuľky</source>
        <translation> tabulky</translation>
    </message>
    <message>
        <source>, vypočítaná tlačidlom Rataj (</source>
        <translation>, vypočtená tlačítkem Počítej (</translation>
    </message>
    <message>
        <source> zo stredných súradnicových chýb bodov (prvý rád): </source>
        <translation> ze středních souřadnicových chyb bodů (první řád): </translation>
    </message>
    <message>
        <source>.
Počíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9).</source>
        <translation>.
Počítá se, když je zapnuto Nastavení → Počítej přesnost (F9).</translation>
    </message>
    <message>
        <source> Smerník z bodu do toho istého bodu nie je určený a dĺžka je nulová. Zadajte súradnice dvoch rôznych bodov.</source>
        <translation> Směrník z bodu do téhož bodu není určen a délka je nulová. Zadejte souřadnice dvou různých bodů.</translation>
    </message>
    <message>
        <source>Body polygónu sa zadávajú do tabuľky v poradí po jeho obvode, v smere alebo proti smeru hodinových ručičiek, každý bod raz; strany polygónu sa potom nepretínajú. Opravte poradie alebo súradnice bodov v riadkoch, ktoré správa menuje, alebo pridajte chýbajúce body (Pridať bod).</source>
        <translation>Body polygonu se zadávají do tabulky v pořadí po jeho obvodu, ve směru nebo proti směru hodinových ručiček, každý bod jednou; strany polygonu se pak neprotínají. Opravte pořadí nebo souřadnice bodů v řádcích, které zpráva jmenuje, nebo přidejte chybějící body (Přidat bod).</translation>
    </message>
    <message>
        <source>Oprav riadok </source>
        <translation>Oprav řádek </translation>
    </message>
    <message>
        <source> tabuľky ťahu; riadky idú v poradí ťahu: orientačný bod na začiatku (ak ho druh ťahu má), stanoviská od začiatku po koniec, orientačný bod na konci.</source>
        <translation> tabulky pořadu; řádky jdou v pořadí pořadu: orientační bod na začátku (má-li ho druh pořadu), stanoviska od začátku po konec, orientační bod na konci.</translation>
    </message>
    <message>
        <source> sa teraz nezobrazuje, lebo presnosť bola zapnutá až po výbere úlohy; ukáže sa, keď úlohu zvolíte znova (</source>
        <translation> se teď nezobrazuje, protože přesnost byla zapnuta až po výběru úlohy; ukáže se, když úlohu zvolíte znovu (</translation>
    </message>
</context>
<context>
    <name>fileerror</name>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>je to pomenovaná rúra, nie obyčajný súbor</source>
        <translation>je to pojmenovaná roura, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>je to zariadenie, nie obyčajný súbor</source>
        <translation>je to zařízení, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>je to soket, nie obyčajný súbor</source>
        <translation>je to soket, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>nie je to obyčajný súbor</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>Soubor „%1“ nelze číst: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá zapísať: %2.</source>
        <translation>Soubor „%1“ nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo zapísať celý: %2.</source>
        <translation>Soubor „%1“ se nepodařilo zapsat celý: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>Soubor „%1“ se nepodařilo uložit: %2.</translation>
    </message>
</context>
<context>
    <name>fromcoordinates</name>
    <message>
        <source>smerník z bodu 1 na bod 2: arctg ((Y2 − Y1) / (X2 − X1)) v kvadrante znamienok</source>
        <translation>směrník z bodu 1 na bod 2: arctg ((Y2 − Y1) / (X2 − X1)) v kvadrantu znamének</translation>
    </message>
    <message>
        <source>dĺžka 1–2: √((Y2 − Y1)² + (X2 − X1)²)</source>
        <translation>délka 1–2: √((Y2 − Y1)² + (X2 − X1)²)</translation>
    </message>
    <message>
        <source>výmera podľa prvého Gaussovho vzorca: ½ Σ Xi (Yi+1 − Yi−1)</source>
        <translation>výměra podle prvního Gaussova vzorce: ½ Σ Xi (Yi+1 − Yi−1)</translation>
    </message>
    <message>
        <source>výmera podľa druhého Gaussovho vzorca: ½ Σ Yi (Xi−1 − Xi+1)</source>
        <translation>výměra podle druhého Gaussova vzorce: ½ Σ Yi (Xi−1 − Xi+1)</translation>
    </message>
    <message>
        <source>rozdiel oboch vzorcov: P1 − P2 (kontrola, len zaokrúhlenie)</source>
        <translation>rozdíl obou vzorců: P1 − P2 (kontrola, jen zaokrouhlení)</translation>
    </message>
    <message>
        <source>výmera: |P1 + P2| / 2</source>
        <translation>výměra: |P1 + P2| / 2</translation>
    </message>
    <message>
        <source>obvod: súčet dĺžok strán</source>
        <translation>obvod: součet délek stran</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: polygón má </source>
        <translation>Výměru nelze vypočítat: polygon má </translation>
    </message>
    <message>
        <source> bod</source>
        <translation> bod</translation>
    </message>
    <message>
        <source> body</source>
        <translation> body</translation>
    </message>
    <message>
        <source>, potrebuje aspoň tri</source>
        <translation>, potřebuje aspoň tři</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: body v riadkoch </source>
        <translation>Výměru nelze vypočítat: body v řádcích </translation>
    </message>
    <message>
        <source> majú rovnaké súradnice</source>
        <translation> mají stejné souřadnice</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: strana </source>
        <translation>Výměru nelze vypočítat: strana </translation>
    </message>
    <message>
        <source> sa vracia po strane </source>
        <translation> se vrací po straně </translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: strany </source>
        <translation>Výměru nelze vypočítat: strany </translation>
    </message>
    <message>
        <source> sa pretínajú alebo dotýkajú</source>
        <translation> se protínají nebo dotýkají</translation>
    </message>
    <message>
        <source>Výmeru nemožno vypočítať: polygón nemá plochu</source>
        <translation>Výměru nelze vypočítat: polygon nemá plochu</translation>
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
        <translation>složka</translation>
    </message>
    <message>
        <source>Priečinok pre súbory triedy.</source>
        <translation>Složka pro soubory třídy.</translation>
    </message>
    <message>
        <source>Rozsah súradníc: miestny (Y, X 1000–9000 m) alebo veľkosti S-JTSK (Y 400000–600000, X 1100000–1300000 m).</source>
        <translation>Rozsah souřadnic: místní (Y, X 1000–9000 m) nebo velikosti S-JTSK (Y 400000–600000, X 1100000–1300000 m).</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc Y [m].</source>
        <translation>Vlastní rozsah souřadnic Y [m].</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc X [m].</source>
        <translation>Vlastní rozsah souřadnic X [m].</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc [m], predvolene 100:2000, od 1 do 1000000.</source>
        <translation>Délky záměr a základen [m], výchozí 100:2000, od 1 do 1000000.</translation>
    </message>
    <message>
        <source>Počítať aj presnosť.</source>
        <translation>Počítat i přesnost.</translation>
    </message>
    <message>
        <source>mXY daných bodov [m], predvolene 0.02.</source>
        <translation>mXY daných bodů [m], výchozí 0.02.</translation>
    </message>
    <message>
        <source>Stredná chyba uhla [gon], predvolene 0.001.</source>
        <translation>Střední chyba úhlu [gon], výchozí 0.001.</translation>
    </message>
    <message>
        <source>Stredná chyba dĺžky [m], predvolene 0.01.</source>
        <translation>Střední chyba délky [m], výchozí 0.01.</translation>
    </message>
    <message>
        <source>Uhly zaokrúhlené na 0.1 mgon (predvolene) alebo 1 mgon.</source>
        <translation>Úhly zaokrouhlené na 0.1 mgon (výchozí) nebo 1 mgon.</translation>
    </message>
    <message>
        <source>Pridať náhodné chyby podľa stredných chýb; súbory cvičení potom tieto stredné chyby uvádzajú aj bez --accuracy.</source>
        <translation>Přidat náhodné chyby podle středních chyb; soubory cvičení pak tyto střední chyby uvádějí i bez --accuracy.</translation>
    </message>
    <message>
        <source>Najväčšia mXY nového bodu [m]; predvolene trojnásobok mXY bodu určeného jednou najdlhšou zámerou.</source>
        <translation>Největší mXY nového bodu [m]; výchozí je trojnásobek mXY bodu určeného jednou nejdelší záměrou.</translation>
    </message>
    <message>
        <source>Semeno (predvolene 1); to isté semeno dá tie isté cvičenia.</source>
        <translation>Semínko (výchozí 1); stejné semínko dá stejná cvičení.</translation>
    </message>
    <message>
        <source>Všetky cvičenia v jednom súbore cvicenia.sur.</source>
        <translation>Všechna cvičení v jednom souboru cvicenia.sur.</translation>
    </message>
    <message>
        <source>Bez PDF zadaní a kľúča.</source>
        <translation>Bez PDF zadání a klíče.</translation>
    </message>
    <message>
        <source>Priečinok so súbormi skoršej triedy (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): nová trieda ich nahradí a tie, ktoré neprepíše, odstráni. Bez tejto voľby sa takýto priečinok odmietne.</source>
        <translation>Složka se soubory dřívější třídy (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): nová třída je nahradí a ty, které nepřepíše, odstraní. Bez této volby se taková složka odmítne.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel kľúča (kluc.txt) a listov PDF: . (predvolený) alebo ,. Súbory cvičení majú vždy bodku.</source>
        <translation>Desetinný oddělovač čísel klíče (kluc.txt) a listů PDF: . (výchozí) nebo ,. Soubory cvičení mají vždy tečku.</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out SLOŽKA --task ÚLOHA=POČET… [volby]</translation>
    </message>
    <message>
        <source>Každý počet, rozsah a stredná chyba sa preverí skôr, než sa čokoľvek vytvorí; hodnota mimo svojich hraníc skončí kódom 2.</source>
        <translation>Každý počet, rozsah a střední chyba se prověří dřív, než se cokoli vytvoří; hodnota mimo své meze skončí kódem 2.</translation>
    </message>
    <message>
        <source>Nastavenia mimo hraníc, rozsahy, v ktorých sa nenájde dobrý útvar, priečinok, ktorý sa nedá vytvoriť, a priečinok so skoršou triedou bez --force skončia kódom 2 a nič nezapíšu; súbor triedy, ktorý sa nedá zapísať, kódom 1.</source>
        <translation>Nastavení mimo meze, rozsahy, ve kterých se nenajde dobrý obrazec, složka, kterou nelze vytvořit, a složka s dřívější třídou bez --force skončí kódem 2 a nic nezapíší; soubor třídy, který nelze zapsat, kódem 1.</translation>
    </message>
    <message>
        <source>Nečakaný argument %1.</source>
        <translation>Nečekaný argument %1.</translation>
    </message>
    <message>
        <source>Zlá hodnota voľby --%1: %2.</source>
        <translation>Špatná hodnota volby --%1: %2.</translation>
    </message>
    <message>
        <source>%1 nie je ÚLOHA=POČET.</source>
        <translation>%1 není ÚLOHA=POČET.</translation>
    </message>
    <message>
        <source>Chýba --out PRIEČINOK.</source>
        <translation>Chybí --out SLOŽKA.</translation>
    </message>
    <message>
        <source>Chýba --task ÚLOHA=POČET.</source>
        <translation>Chybí --task ÚLOHA=POČET.</translation>
    </message>
    <message>
        <source>generate: </source>
        <translation>generate: </translation>
    </message>
    <message>
        <source>PDF potrebujú QGuiApplication (alebo použite --no-pdf).</source>
        <translation>PDF potřebují QGuiApplication (nebo použijte --no-pdf).</translation>
    </message>
    <message>
        <source>Priečinok %1 obsahuje súbory skoršej triedy (%2). Nová trieda ich nahradí s voľbou --force; inak zvoľte iný priečinok.</source>
        <translation>Složka %1 obsahuje soubory dřívější třídy (%2). Nová třída je nahradí s volbou --force; jinak zvolte jinou složku.</translation>
    </message>
    <message>
        <source>Priečinok %1 sa nedá vytvoriť.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Vytvorených </source>
        <translation>Vytvořeno </translation>
    </message>
    <message>
        <source> cvičení (semeno </source>
        <translation> cvičení (semínko </translation>
    </message>
    <message>
        <source>Úloha (</source>
        <translation>Úloha (</translation>
    </message>
    <message>
        <source> alebo 1–</source>
        <translation> nebo 1–</translation>
    </message>
    <message>
        <source>) a počet cvičení; opakuje sa, alebo rajon=3,nazad=2. Najviac 1000 cvičení spolu.</source>
        <translation>) a počet cvičení; opakuje se, nebo rajon=3,nazad=2. Nejvýše 1000 cvičení celkem.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Zoznam študentov (CSV alebo text, jeden na riadok: meno;id, id nepovinné): každý dostane jedno cvičenie so svojím menom. --task potom môže menovať úlohy bez počtov (rajon,nazad): trieda sa rozdelí medzi ne v ich poradí; s počtami musia dať spolu toľko cvičení, koľko je študentov.</source>
        <translation>Seznam studentů (CSV nebo text, jeden na řádek: jméno;id, id nepovinné): každý dostane jedno cvičení se svým jménem. --task pak může jmenovat úlohy bez počtů (rajon,nazad): třída se rozdělí mezi ně v jejich pořadí; s počty musí dát dohromady tolik cvičení, kolik je studentů.</translation>
    </message>
    <message>
        <source>Trieda na odovzdanie: súbory študentov bez výsledkov a bez čohokoľvek, z čoho by výsledky vyplynuli okrem daných a meraných hodnôt; hodnoty programu má iba kľúč.</source>
        <translation>Třída k odevzdání: soubory studentů bez výsledků a bez čehokoli, z čeho by výsledky plynuly kromě daných a měřených hodnot; hodnoty programu má jen klíč.</translation>
    </message>
    <message>
        <source>S --hand-in: kontrola bez kľúča smie študentovi povedať, či je jeho hodnota správna (hodnotu programu neukáže nikdy).</source>
        <translation>S --hand-in: kontrola bez klíče smí studentovi říct, zda je jeho hodnota správná (hodnotu programu neukáže nikdy).</translation>
    </message>
    <message>
        <source>Triedu aj ako kvíz Moodle XML do tohto súboru: numerická otázka za každé cvičenie a hľadanú veličinu, s toleranciou kontroly.</source>
        <translation>Třídu i jako kvíz Moodle XML do tohoto souboru: numerická otázka za každé cvičení a hledanou veličinu, s tolerancí kontroly.</translation>
    </message>
    <message>
        <source>Predmet v hlavičke listov zadaní a kategória kvízu Moodle.</source>
        <translation>Předmět v hlavičce listů zadání a kategorie kvízu Moodle.</translation>
    </message>
    <message>
        <source>Dátum v hlavičke listov zadaní.</source>
        <translation>Datum v hlavičce listů zadání.</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --roster ZOZNAM --task ÚLOHA… [voľby]</source>
        <translation>suradnice-batch generate --out SLOŽKA --roster SEZNAM --task ÚLOHA… [volby]</translation>
    </message>
    <message>
        <source>Voľba --roster potrebuje názov súboru.</source>
        <translation>Volba --roster potřebuje název souboru.</translation>
    </message>
    <message>
        <source>S --roster majú úlohy buď všetky počty, alebo žiadne (trieda sa rozdelí medzi ne).</source>
        <translation>S --roster mají úlohy buď všechny počty, nebo žádné (třída se rozdělí mezi ně).</translation>
    </message>
    <message>
        <source>Voľba --self-check patrí k --hand-in.</source>
        <translation>Volba --self-check patří k --hand-in.</translation>
    </message>
    <message>
        <source>Voľba --moodle potrebuje názov súboru.</source>
        <translation>Volba --moodle potřebuje název souboru.</translation>
    </message>
    <message>
        <source>Kvíz %1 by prepísal súbor %2.</source>
        <translation>Kvíz %1 by přepsal soubor %2.</translation>
    </message>
    <message>
        <source>, na odovzdanie</source>
        <translation>, k odevzdání</translation>
    </message>
    <message>
        <source>úloha=počet</source>
        <translation>úloha=počet</translation>
    </message>
    <message>
        <source>Vytvorí cvičenia pre triedu zo semena: súbor cvičenia pre každého študenta (alebo jeden so všetkými), kľúč s výsledkami a protokolmi (kluc.sur, kluc.txt) a listy PDF so zadaniami a s kľúčom. Čísla volieb sa píšu s desatinnou bodkou.</source>
        <translation>Vytvoří cvičení pro třídu ze semínka: soubor cvičení pro každého studenta (nebo jeden se všemi), klíč s výsledky a protokoly (kluc.sur, kluc.txt) a listy PDF se zadáními a s klíčem. Čísla voleb se píší s desetinnou tečkou.</translation>
    </message>
    <message>
        <source>voľba=číslo</source>
        <translation>volba=číslo</translation>
    </message>
    <message>
        <source>Voľba úlohy číslom možnosti od 0 alebo * pre náhodnú v každom cvičení; opakuje sa. Ťah: druh=0 pripojený obojstranne orientovaný, 1 orientovaný na začiatku, 2 na konci, 3 neorientovaný, 4 uzavretý, 5 voľný; uhly=0 ľavostranné, 1 pravostranné.</source>
        <translation>Volba úlohy číslem možnosti od 0 nebo * pro náhodnou v každém cvičení; opakuje se. Pořad: druh=0 připojený oboustranně orientovaný, 1 orientovaný na začátku, 2 na konci, 3 neorientovaný, 4 uzavřený, 5 volný; uhly=0 levostranné, 1 pravostranné.</translation>
    </message>
    <message>
        <source>Voľba --option má tvar voľba=číslo, nie %1.</source>
        <translation>Volba --option má tvar volba=číslo, ne %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Súradnice: výpočet súradníc bodov v rovinnej geodézii.</source>
        <translation>Súradnice: výpočet souřadnic bodů v rovinné geodézii.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Cvičenie (.sur), ktoré sa otvorí pri štarte.</source>
        <translation>Cvičení (.sur), které se otevře při spuštění.</translation>
    </message>
    <message>
        <source>[súbor]</source>
        <translation>[soubor]</translation>
    </message>
    <message>
        <source>Program otvorí naraz len jeden súbor.</source>
        <translation>Program otevře najednou jen jeden soubor.</translation>
    </message>
    <message>
        <source>suradnice-batch: štandardné prúdy sa nedajú otvoriť.
</source>
        <translation>suradnice-batch: standardní proudy nelze otevřít.
</translation>
    </message>
</context>
<context>
    <name>marks</name>
    <message>
        <source>uhly a smerníky</source>
        <translation>úhly a směrníky</translation>
    </message>
    <message>
        <source>dĺžky</source>
        <translation>délky</translation>
    </message>
    <message>
        <source>rozdiely súradníc a iné súradnice výpočtu</source>
        <translation>rozdíly souřadnic a jiné souřadnice výpočtu</translation>
    </message>
    <message>
        <source>bezrozmerné veličiny</source>
        <translation>bezrozměrné veličiny</translation>
    </message>
    <message>
        <source>prvky presnosti (rozptyly, mXY, polosi elipsy)</source>
        <translation>prvky přesnosti (rozptyly, mXY, poloosy elipsy)</translation>
    </message>
    <message>
        <source>uhly elipsy (2θ, ROT)</source>
        <translation>úhly elipsy (2θ, ROT)</translation>
    </message>
    <message>
        <source>súradnice nových bodov</source>
        <translation>souřadnice nových bodů</translation>
    </message>
    <message>
        <source>výmery</source>
        <translation>výměry</translation>
    </message>
    <message>
        <source>“: body majú byť číslo od 0 do 100 (s desatinnou bodkou).</source>
        <translation>“: body mají být číslo od 0 do 100 (s desetinnou tečkou).</translation>
    </message>
    <message>
        <source>“ nie je DRUH=BODY (druhy: </source>
        <translation>“ není DRUH=BODY (druhy: </translation>
    </message>
</context>
<context>
    <name>markssheet</name>
    <message>
        <source>Známky triedy</source>
        <translation>Známky třídy</translation>
    </message>
    <message>
        <source>%1 študentov</source>
        <translation>%1 studentů</translation>
    </message>
    <message>
        <source>Body za veličinu: </source>
        <translation>Body za veličinu: </translation>
    </message>
    <message>
        <source>. Následok skoršej chyby body neuberá.</source>
        <translation>. Následek dřívější chyby body neubírá.</translation>
    </message>
    <message>
        <source> Najviac chýb: %1 (%2, úloha %3) – %4 z %5 študentov.</source>
        <translation> Nejvíce chyb: %1 (%2, úloha %3) – %4 z %5 studentů.</translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>úloha</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>chybné</source>
        <translation>chybně</translation>
    </message>
    <message>
        <source>následky</source>
        <translation>následky</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>prvá chyba</source>
        <translation>první chyba</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>č.</translation>
    </message>
</context>
<context>
    <name>moodlexml</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Cvičenie č. %1</source>
        <translation>&lt;p&gt;&lt;b&gt;Cvičení č. %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dané body:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č. b.&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;</source>
        <translation>&lt;p&gt;Dané body:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č. b.&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;p&gt;Merané hodnoty:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;čo sa meralo&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;</source>
        <translation>&lt;/table&gt;&lt;p&gt;Měřené hodnoty:&lt;/p&gt;&lt;table border=&quot;1&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;veličina&lt;/th&gt;&lt;th&gt;co se měřilo&lt;/th&gt;&lt;th&gt;hodnota&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;th&gt;stredná chyba&lt;/th&gt;</source>
        <translation>&lt;th&gt;střední chyba&lt;/th&gt;</translation>
    </message>
    <message>
        <source>Súradnice</source>
        <translation>Súradnice</translation>
    </message>
    <message>
        <source>Cvičenie %1%2 – %3</source>
        <translation>Cvičení %1%2 – %3</translation>
    </message>
    <message>
        <source>&lt;p&gt;Vypočítajte %1 (%2)</source>
        <translation>&lt;p&gt;Vypočítejte %1 (%2)</translation>
    </message>
    <message>
        <source>, od 0 do 200 gon</source>
        <translation>, od 0 do 200 gon</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source>M   bez rozmeru – všetky body v jednom mieste</source>
        <translation>M   bez rozměru – všechny body v jednom místě</translation>
    </message>
    <message>
        <source>M   bez mierky – obrazec sa nedá zobraziť v mierke</source>
        <translation>M   bez měřítka – obrazec nelze zobrazit v měřítku</translation>
    </message>
    <message>
        <source> Prvky strednej elipsy chýb:</source>
        <translation> Prvky střední elipsy chyb:</translation>
    </message>
    <message>
        <source>č.b. { A[mm]  B[mm]  ROT[grad] }</source>
        <translation>č.b. { A[mm]  B[mm]  ROT[grad] }</translation>
    </message>
    <message>
        <source>M   1 : </source>
        <translation>M   1 : </translation>
    </message>
    <message>
        <source>č.b.  [ Y   X ]</source>
        <translation>č.b.  [ Y   X ]</translation>
    </message>
    <message>
        <source> Odchýlka uzáveru v bode </source>
        <translation> Odchylka uzávěru v bodě </translation>
    </message>
    <message>
        <source> m, zväčšená </source>
        <translation> m, zvětšená </translation>
    </message>
</context>
<context>
    <name>planexport</name>
    <message>
        <source>Súradnice: polohopisný plán v mierke %1</source>
        <translation>Súradnice: polohopisný plán v měřítku %1</translation>
    </message>
    <message>
        <source>Na obrázok %1 × %2 bodov nie je dosť pamäte.</source>
        <translation>Na obrázek %1 × %2 bodů není dost paměti.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť ako PNG.</source>
        <translation>Obrázek nelze uložit jako PNG.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Obrázok má %1 × %2 bodov; program číta obrázky najviac do %3 × %3 bodov.</source>
        <translation>Obrázek má %1 × %2 bodů; program čte obrázky nejvýše do %3 × %3 bodů.</translation>
    </message>
    <message>
        <source>Na obrázok nie je dosť pamäte.</source>
        <translation>Na obrázek není dost paměti.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>Tisk se nepodařilo spustit</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť.</source>
        <translation>Tisk se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá tlačí: %1.</source>
        <translation>Chybí součást programu, která tiskne: %1.</translation>
    </message>
</context>
<context>
    <name>pointfile</name>
    <message>
        <source>nie je text v kódovaní UTF-8</source>
        <translation>není text v kódování UTF-8</translation>
    </message>
    <message>
        <source>obsahuje riadiaci znak</source>
        <translation>obsahuje řídicí znak</translation>
    </message>
    <message>
        <source> je mimo rozsahu čísel</source>
        <translation> je mimo rozsah čísel</translation>
    </message>
    <message>
        <source> chýba</source>
        <translation> chybí</translation>
    </message>
    <message>
        <source> nie je číslo s desatinnou </source>
        <translation> není číslo s desetinnou </translation>
    </message>
    <message>
        <source>čiarkou</source>
        <translation>čárkou</translation>
    </message>
    <message>
        <source>hlavička uvádza X pred Y; stĺpce sa čítajú v poradí číslo, Y, X</source>
        <translation>hlavička uvádí X před Y; sloupce se čtou v pořadí číslo, Y, X</translation>
    </message>
    <message>
        <source>stĺpec</source>
        <translation>sloupec</translation>
    </message>
    <message>
        <source>stĺpce</source>
        <translation>sloupce</translation>
    </message>
    <message>
        <source>stĺpcov</source>
        <translation>sloupců</translation>
    </message>
    <message>
        <source>má </source>
        <translation>má </translation>
    </message>
    <message>
        <source>; čítajú sa číslo bodu, Y, X, prípadne Z a kód</source>
        <translation>; čtou se číslo bodu, Y, X, případně Z a kód</translation>
    </message>
    <message>
        <source>úvodzovky nie sú uzavreté</source>
        <translation>uvozovky nejsou uzavřené</translation>
    </message>
    <message>
        <source>chýba číslo bodu</source>
        <translation>chybí číslo bodu</translation>
    </message>
    <message>
        <source>číslo bodu je dlhšie ako </source>
        <translation>číslo bodu je delší než </translation>
    </message>
    <message>
        <source> bajtov</source>
        <translation> bajtů</translation>
    </message>
    <message>
        <source>kód je dlhší ako </source>
        <translation>kód je delší než </translation>
    </message>
    <message>
        <source>číslo bodu </source>
        <translation>číslo bodu </translation>
    </message>
    <message>
        <source> je už na riadku </source>
        <translation> je už na řádku </translation>
    </message>
    <message>
        <source>riadok </source>
        <translation>řádek </translation>
    </message>
    <message>
        <source>súbor neobsahuje žiadny bod</source>
        <translation>soubor neobsahuje žádný bod</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>kód</translation>
    </message>
    <message>
        <source>kód
</source>
        <translation>kód
</translation>
    </message>
</context>
<context>
    <name>pointlist</name>
    <message>
        <source>zadaný</source>
        <translation>zadaný</translation>
    </message>
    <message>
        <source>importovaný</source>
        <translation>importovaný</translation>
    </message>
    <message>
        <source>vypočítaný</source>
        <translation>vypočtený</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>Práca bola zrušená.</source>
        <translation>Práce byla zrušena.</translation>
    </message>
</context>
<context>
    <name>protocol</name>
    <message>
        <source>rozptyl súradnice X</source>
        <translation>rozptyl souřadnice X</translation>
    </message>
    <message>
        <source>rozptyl súradnice Y</source>
        <translation>rozptyl souřadnice Y</translation>
    </message>
    <message>
        <source>kovariancia X a Y</source>
        <translation>kovariance X a Y</translation>
    </message>
    <message>
        <source>Údaje o výpočte</source>
        <translation>Údaje o výpočtu</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Presnosť</source>
        <translation>Přesnost</translation>
    </message>
    <message>
        <source>počíta sa</source>
        <translation>počítá se</translation>
    </message>
    <message>
        <source>nepočíta sa</source>
        <translation>nepočítá se</translation>
    </message>
    <message>
        <source>Dané hodnoty</source>
        <translation>Dané hodnoty</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Dané body</translation>
    </message>
    <message>
        <source>meraná veličina</source>
        <translation>měřená veličina</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>střední chyba</translation>
    </message>
    <message>
        <source>Merané hodnoty</source>
        <translation>Měřené hodnoty</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>veličina</translation>
    </message>
    <message>
        <source>význam</source>
        <translation>význam</translation>
    </message>
    <message>
        <source>Medzivýsledky</source>
        <translation>Mezivýsledky</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil pred prvým medzivýsledkom.</source>
        <translation>Výpočet se zastavil před prvním mezivýsledkem.</translation>
    </message>
    <message>
        <source>V poradí výpočtu</source>
        <translation>V pořadí výpočtu</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Nové body</source>
        <translation>Nové body</translation>
    </message>
    <message>
        <source>Kontrola výpočtom späť</source>
        <translation>Kontrola výpočtem zpět</translation>
    </message>
    <message>
        <source>Merané hodnoty vypočítané znova z výsledku a daných bodov; rozdiel je zadaná mínus vypočítaná hodnota.</source>
        <translation>Měřené hodnoty vypočtené znovu z výsledku a daných bodů; rozdíl je zadaná minus vypočtená hodnota.</translation>
    </message>
    <message>
        <source>zadaná</source>
        <translation>zadaná</translation>
    </message>
    <message>
        <source>vypočítaná</source>
        <translation>vypočtená</translation>
    </message>
    <message>
        <source>Matica A (derivácie meraných veličín podľa hľadaných súradníc)</source>
        <translation>Matice A (derivace měřených veličin podle hledaných souřadnic)</translation>
    </message>
    <message>
        <source>Matica B (derivácie podľa daných súradníc)</source>
        <translation>Matice B (derivace podle daných souřadnic)</translation>
    </message>
    <message>
        <source>Kovariančná matica meraných veličín Ql</source>
        <translation>Kovarianční matice měřených veličin Ql</translation>
    </message>
    <message>
        <source>Kovariančná matica daných súradníc Qc</source>
        <translation>Kovarianční matice daných souřadnic Qc</translation>
    </message>
    <message>
        <source>Kovariančná matica nových bodov Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</source>
        <translation>Kovarianční matice nových bodů Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</translation>
    </message>
    <message>
        <source>Riadky uhlov sú v radiánoch na meter, ich rozptyly v radiánoch na druhú; ostatné v metroch.</source>
        <translation>Řádky úhlů jsou v radiánech na metr, jejich rozptyly v radiánech na druhou; ostatní v metrech.</translation>
    </message>
    <message>
        <source>Prvky presnosti</source>
        <translation>Prvky přesnosti</translation>
    </message>
    <message>
        <source>Diagnostika útvaru</source>
        <translation>Diagnostika obrazce</translation>
    </message>
    <message>
        <source>Rajón nemá kritickú polohu; útvar sa neposudzuje.</source>
        <translation>Rajón nemá kritickou polohu; obrazec se neposuzuje.</translation>
    </message>
    <message>
        <source>ukazovateľ</source>
        <translation>ukazatel</translation>
    </message>
    <message>
        <source>posúdenie</source>
        <translation>posouzení</translation>
    </message>
    <message>
        <source>slabý</source>
        <translation>slabý</translation>
    </message>
    <message>
        <source>dobrý</source>
        <translation>dobrý</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY = √((qXX + qYY)/2) sa porovnáva s hranicou </source>
        <translation>Střední souřadnicová chyba mXY = √((qXX + qYY)/2) se porovnává s mezí </translation>
    </message>
    <message>
        <source>hranica [m]</source>
        <translation>mez [m]</translation>
    </message>
    <message>
        <source>nedá sa posúdiť</source>
        <translation>nelze posoudit</translation>
    </message>
    <message>
        <source>Výpočet sa nepodaril</source>
        <translation>Výpočet se nepodařil</translation>
    </message>
    <message>
        <source>Posledný výpočet skončil chybou; protokol preto neuvádza výsledok. Program ohlásil:</source>
        <translation>Poslední výpočet skončil chybou; protokol proto neuvádí výsledek. Program ohlásil:</translation>
    </message>
    <message>
        <source>Chybný text je v poli </source>
        <translation>Chybný text je v poli </translation>
    </message>
    <message>
        <source>Hodnoty študenta</source>
        <translation>Hodnoty studenta</translation>
    </message>
    <message>
        <source>Hodnoty, ktoré zapísal študent, porovnané s hodnotami programu. Tolerancie: </source>
        <translation>Hodnoty, které zapsal student, porovnané s hodnotami programu. Tolerance: </translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source> – tu sa výpočet pokazil</source>
        <translation> – zde se výpočet pokazil</translation>
    </message>
    <message>
        <source>Výpočet sa pokazil v kroku </source>
        <translation>Výpočet se pokazil v kroku </translation>
    </message>
    <message>
        <source>, bod </source>
        <translation>, bod </translation>
    </message>
    <message>
        <source>Protokol výpočtu – </source>
        <translation>Protokol výpočtu – </translation>
    </message>
    <message>
        <source>Mapa presnosti</source>
        <translation>Mapa přesnosti</translation>
    </message>
    <message>
        <source>Protokol výpočtu – cvičenie č. </source>
        <translation>Protokol výpočtu – cvičení č. </translation>
    </message>
    <message>
        <source>Cvičenie</source>
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>Cvičenie sa nedá prečítať</source>
        <translation>Cvičení nelze přečíst</translation>
    </message>
    <message>
        <source>Cvičenie sa zo súboru nedá prečítať, preto sa nepočítalo a protokol neuvádza hodnoty ani výsledok. Program ohlásil:</source>
        <translation>Cvičení ze souboru nelze přečíst, proto se nepočítalo a protokol neuvádí hodnoty ani výsledek. Program ohlásil:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;sk&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;cs&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</translation>
    </message>
    <message>
        <source> – pokračovanie</source>
        <translation> – pokračování</translation>
    </message>
    <message>
        <source>č. b.</source>
        <translation>č. b.</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>jednotka</translation>
    </message>
    <message>
        <source>rozdiel</source>
        <translation>rozdíl</translation>
    </message>
    <message>
        <source>hranice</source>
        <translation>meze</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>vyhovuje</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>Po bodoch</source>
        <translation>Po bodech</translation>
    </message>
    <message>
        <source>Vypočítané hodnoty</source>
        <translation>Vypočtené hodnoty</translation>
    </message>
    <message>
        <source>Stredné chyby vypočítaných hodnôt sa šíria v prvom ráde zo stredných súradnicových chýb bodov: mXY bodu je stredná chyba jeho Y aj X, chyby nie sú korelované; m² = Σ ((∂f/∂Yi)² + (∂f/∂Xi)²) · mXYi².</source>
        <translation>Střední chyby vypočtených hodnot se šíří v prvním řádu ze středních souřadnicových chyb bodů: mXY bodu je střední chyba jeho Y i X, chyby nejsou korelované; m² = Σ ((∂f/∂Yi)² + (∂f/∂Xi)²) · mXYi².</translation>
    </message>
    <message>
        <source>Úloha počíta len zo súradníc; útvar sa neposudzuje.</source>
        <translation>Úloha počítá jen ze souřadnic; obrazec se neposuzuje.</translation>
    </message>
    <message>
        <source>stredná chyba: </source>
        <translation>střední chyba: </translation>
    </message>
</context>
<context>
    <name>replacefile</name>
    <message>
        <source>chyba </source>
        <translation>chyba </translation>
    </message>
</context>
<context>
    <name>roster</name>
    <message>
        <source>Riadok </source>
        <translation>Řádek </translation>
    </message>
    <message>
        <source>: za úvodzovkami bunky je ešte text.</source>
        <translation>: za uvozovkami buňky je ještě text.</translation>
    </message>
    <message>
        <source>: úvodzovky sa neuzatvárajú.</source>
        <translation>: uvozovky se neuzavírají.</translation>
    </message>
    <message>
        <source>text nie je v UTF-8 alebo má riadiaci znak.</source>
        <translation>text není v UTF-8 nebo má řídicí znak.</translation>
    </message>
    <message>
        <source>má byť meno a najviac jedno id (meno;id).</source>
        <translation>má být jméno a nejvýše jedno id (jméno;id).</translation>
    </message>
    <message>
        <source>chýba meno.</source>
        <translation>chybí jméno.</translation>
    </message>
    <message>
        <source>meno je dlhšie ako </source>
        <translation>jméno je delší než </translation>
    </message>
    <message>
        <source> bajtov.</source>
        <translation> bajtů.</translation>
    </message>
    <message>
        <source>id je dlhšie ako </source>
        <translation>id je delší než </translation>
    </message>
    <message>
        <source>“ už v zozname je; rovnaké mená rozlíšte id.</source>
        <translation>“ už v seznamu je; stejná jména rozlište id.</translation>
    </message>
    <message>
        <source>Zoznam má viac ako </source>
        <translation>Seznam má více než </translation>
    </message>
    <message>
        <source> študentov.</source>
        <translation> studentů.</translation>
    </message>
    <message>
        <source>Zoznam neobsahuje žiadneho študenta.</source>
        <translation>Seznam neobsahuje žádného studenta.</translation>
    </message>
</context>
<context>
    <name>rosterfile</name>
    <message>
        <source>Zoznam študentov „%1“ je väčší ako %2 MiB.</source>
        <translation>Seznam studentů „%1“ je větší než %2 MiB.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>Soubor „%1“ nelze číst: %2.</translation>
    </message>
    <message>
        <source>Zoznam študentov „%1“: %2</source>
        <translation>Seznam studentů „%1“: %2</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>spojnica daných bodov</source>
        <translation>spojnice daných bodů</translation>
    </message>
    <message>
        <source>zámera</source>
        <translation>záměra</translation>
    </message>
    <message>
        <source>zámera z určovaného bodu</source>
        <translation>záměra z určovaného bodu</translation>
    </message>
    <message>
        <source>spojnica určovaných bodov</source>
        <translation>spojnice určovaných bodů</translation>
    </message>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu</source>
        <translation>Plán ještě není nakreslen – nejprve vypočítej úlohu</translation>
    </message>
    <message>
        <source>Plán nemá rozmer – všetky body sú v jednom mieste</source>
        <translation>Plán nemá rozměr – všechny body jsou v jednom místě</translation>
    </message>
    <message>
        <source>Obrazec sa nedá zobraziť v mierke</source>
        <translation>Obrazec nelze zobrazit v měřítku</translation>
    </message>
    <message>
        <source>Obrazec sa nezmestí na hárok </source>
        <translation>Obrazec se nevejde na list </translation>
    </message>
    <message>
        <source> ani v mierke </source>
        <translation> ani v měřítku </translation>
    </message>
    <message>
        <source>Obrazec sa v mierke </source>
        <translation>Obrazec se v měřítku </translation>
    </message>
    <message>
        <source> nezmestí na hárok </source>
        <translation> nevejde na list </translation>
    </message>
    <message>
        <source>; najväčšia mierka, v ktorej sa zmestí, je </source>
        <translation>; největší měřítko, ve kterém se vejde, je </translation>
    </message>
    <message>
        <source>Polohopisný plán – </source>
        <translation>Polohopisný plán – </translation>
    </message>
    <message>
        <source>M </source>
        <translation>M </translation>
    </message>
    <message>
        <source>Dátum: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Súbor: </source>
        <translation>Soubor: </translation>
    </message>
    <message>
        <source>Vypracoval: </source>
        <translation>Vypracoval: </translation>
    </message>
    <message>
        <source>č.b.</source>
        <translation>č.b.</translation>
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
        <translation>Prvky střední elipsy chyb</translation>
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
        <translation>střední elipsa chyb, zvětšená </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Mierka </source>
        <translation>Měřítko </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>odchýlka uzáveru, zväčšená </source>
        <translation>odchylka uzávěru, zvětšená </translation>
    </message>
</context>
<context>
    <name>solutions</name>
    <message>
        <source>tg σ1</source>
        <translation>tg σ1</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 1</source>
        <translation>tangens směrníku z bodu 1</translation>
    </message>
    <message>
        <source>tg σ2</source>
        <translation>tg σ2</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 2</source>
        <translation>tangens směrníku z bodu 2</translation>
    </message>
    <message>
        <source>prírastok X od bodu 1: ((Y1 − Y2) − (X1 − X2)·tg σ2) / (tg σ2 − tg σ1)</source>
        <translation>přírůstek X od bodu 1: ((Y1 − Y2) − (X1 − X2)·tg σ2) / (tg σ2 − tg σ1)</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 2</source>
        <translation>směrník z bodu 1 na bod 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol</source>
        <translation>směrník z bodu 1 na nový bod: σ12 + úhel</translation>
    </message>
    <message>
        <source>smerník 1, zredukovaný do &lt;0, 400)</source>
        <translation>směrník 1, redukovaný do &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník 2, zredukovaný do &lt;0, 400)</source>
        <translation>směrník 2, redukovaný do &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 1</source>
        <translation>směrník z bodu 2 na bod 1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + uhol 2</source>
        <translation>směrník z bodu 2 na nový bod: σ21 + úhel 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol 1</source>
        <translation>směrník z bodu 1 na nový bod: σ12 + úhel 1</translation>
    </message>
    <message>
        <source>dĺžka 1–2</source>
        <translation>délka 1–2</translation>
    </message>
    <message>
        <source>uhol pri bode 1 z kosínusovej vety</source>
        <translation>úhel u bodu 1 z kosinové věty</translation>
    </message>
    <message>
        <source>uhol pri bode 2 z kosínusovej vety</source>
        <translation>úhel u bodu 2 z kosinové věty</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + ω2</source>
        <translation>směrník z bodu 2 na nový bod: σ21 + ω2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 − ω1</source>
        <translation>směrník z bodu 1 na nový bod: σ12 − ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 3</source>
        <translation>směrník z bodu 2 na bod 3</translation>
    </message>
    <message>
        <source>dĺžka 2–3</source>
        <translation>délka 2–3</translation>
    </message>
    <message>
        <source>smerník z bodu 3 na bod 2</source>
        <translation>směrník z bodu 3 na bod 2</translation>
    </message>
    <message>
        <source>uhol pri bode 2 medzi smermi na body 1 a 3: σ12 − σ32</source>
        <translation>úhel u bodu 2 mezi směry na body 1 a 3: σ12 − σ32</translation>
    </message>
    <message>
        <source>polovičný súčet uhlov pri bodoch 1 a 3: (400 − δ − ω1 − ω2) / 2</source>
        <translation>poloviční součet úhlů u bodů 1 a 3: (400 − δ − ω1 − ω2) / 2</translation>
    </message>
    <message>
        <source>pomocný uhol: tg μ = s12·sin ω2 / (s23·sin ω1)</source>
        <translation>pomocný úhel: tg μ = s12·sin ω2 / (s23·sin ω1)</translation>
    </message>
    <message>
        <source>tg H</source>
        <translation>tg H</translation>
    </message>
    <message>
        <source>tangens H</source>
        <translation>tangens H</translation>
    </message>
    <message>
        <source>pomocný uhol zväčšený o 50 gon</source>
        <translation>pomocný úhel zvětšený o 50 gon</translation>
    </message>
    <message>
        <source>polovičný rozdiel uhlov pri bodoch 1 a 3: tg Δ = tg H / tg(μ + 50)</source>
        <translation>poloviční rozdíl úhlů u bodů 1 a 3: tg Δ = tg H / tg(μ + 50)</translation>
    </message>
    <message>
        <source>uhol pri bode 1 v trojuholníku 1–2–4: H + Δ</source>
        <translation>úhel u bodu 1 v trojúhelníku 1–2–4: H + Δ</translation>
    </message>
    <message>
        <source>uhol pri bode 2 v trojuholníku 1–2–4: 200 − φ − ω1</source>
        <translation>úhel u bodu 2 v trojúhelníku 1–2–4: 200 − φ − ω1</translation>
    </message>
    <message>
        <source>dĺžka 1–4 zo sínusovej vety: s12·sin ε / sin ω1</source>
        <translation>délka 1–4 ze sinové věty: s12·sin ε / sin ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 4: σ12 + φ</source>
        <translation>směrník z bodu 1 na bod 4: σ12 + φ</translation>
    </message>
    <message>
        <source>cotg α1</source>
        <translation>cotg α1</translation>
    </message>
    <message>
        <source>kotangens uhla α1</source>
        <translation>kotangens úhlu α1</translation>
    </message>
    <message>
        <source>cotg α2</source>
        <translation>cotg α2</translation>
    </message>
    <message>
        <source>kotangens uhla α2</source>
        <translation>kotangens úhlu α2</translation>
    </message>
    <message>
        <source>cotg β1</source>
        <translation>cotg β1</translation>
    </message>
    <message>
        <source>kotangens uhla β1</source>
        <translation>kotangens úhlu β1</translation>
    </message>
    <message>
        <source>cotg β2</source>
        <translation>cotg β2</translation>
    </message>
    <message>
        <source>kotangens uhla β2</source>
        <translation>kotangens úhlu β2</translation>
    </message>
    <message>
        <source>cotg α2 + cotg β2</source>
        <translation>cotg α2 + cotg β2</translation>
    </message>
    <message>
        <source>cotg α1 + cotg β1</source>
        <translation>cotg α1 + cotg β1</translation>
    </message>
    <message>
        <source>100·cotg α1/S1 − 100·cotg α2/S</source>
        <translation>100·cotg α1/S1 − 100·cotg α2/S</translation>
    </message>
</context>
<context>
    <name>stagedfiles</name>
    <message>
        <source>Súbor „%1“ sa nedá zapísať: %2.</source>
        <translation>Soubor „%1“ nelze zapsat: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo zapísať celý: %2.</source>
        <translation>Soubor „%1“ se nepodařilo zapsat celý: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>Soubor „%1“ se nepodařilo uložit: %2.</translation>
    </message>
</context>
<context>
    <name>tasks</name>
    <message>
        <source>Rajón</source>
        <translation>Rajón</translation>
    </message>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Výpočet souřadnic bodu řešením rajónu</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>délka</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 (stanovisko) k novému bodu 4, v metroch</source>
        <translation>Vodorovná délka z bodu 1 (stanovisko) k novému bodu 4, v metrech</translation>
    </message>
    <message>
        <source>Uhol na bode 1 od bodu 2 k novému bodu 4</source>
        <translation>Úhel na bodě 1 od bodu 2 k novému bodu 4</translation>
    </message>
    <message>
        <source>dĺžka 1–4</source>
        <translation>délka 1–4</translation>
    </message>
    <message>
        <source>uhol pri 1</source>
        <translation>úhel u 1</translation>
    </message>
    <message>
        <source>Výpočet súradníc bodu riešením rajónu</source>
        <translation>Výpočet souřadnic bodu řešením rajónu</translation>
    </message>
    <message>
        <source> – stanovisko</source>
        <translation> – stanovisko</translation>
    </message>
    <message>
        <source> – orientačný bod</source>
        <translation> – orientační bod</translation>
    </message>
    <message>
        <source>Pretínanie napred z orientovaných smerov</source>
        <translation>Protínání vpřed z orientovaných směrů</translation>
    </message>
    <message>
        <source>smernik 1</source>
        <translation>směrník 1</translation>
    </message>
    <message>
        <source>Smerník z bodu 1 k novému bodu 4</source>
        <translation>Směrník z bodu 1 k novému bodu 4</translation>
    </message>
    <message>
        <source>smerník 2</source>
        <translation>směrník 2</translation>
    </message>
    <message>
        <source>Smerník z bodu 2 k novému bodu 4</source>
        <translation>Směrník z bodu 2 k novému bodu 4</translation>
    </message>
    <message>
        <source>uhol pri 2</source>
        <translation>úhel u 2</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon.</source>
        <translation>přímky z bodů 1 a 2 se v bodě 4 protínají pod úhlem 0 nebo 200 gon.</translation>
    </message>
    <message>
        <source>Pretínanie napred z uhlov</source>
        <translation>Protínání vpřed z úhlů</translation>
    </message>
    <message>
        <source>uhol 1</source>
        <translation>úhel 1</translation>
    </message>
    <message>
        <source>uhol 2</source>
        <translation>úhel 2</translation>
    </message>
    <message>
        <source>Uhol na bode 2 od bodu 1 k novému bodu 4</source>
        <translation>Úhel na bodě 2 od bodu 1 k novému bodu 4</translation>
    </message>
    <message>
        <source>Pretínanie napred z dĺžok</source>
        <translation>Protínání vpřed z délek</translation>
    </message>
    <message>
        <source>dlzka 1</source>
        <translation>délka 1</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 k novému bodu 4, v metroch</source>
        <translation>Vodorovná délka z bodu 1 k novému bodu 4, v metrech</translation>
    </message>
    <message>
        <source>dlzka 2</source>
        <translation>délka 2</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 2 k novému bodu 4, v metroch</source>
        <translation>Vodorovná délka z bodu 2 k novému bodu 4, v metrech</translation>
    </message>
    <message>
        <source>dĺžka 2–4</source>
        <translation>délka 2–4</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú.</source>
        <translation>kružnice kolem bodů 1 a 2 se v bodě 4 dotýkají.</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú</source>
        <translation>kružnice kolem bodů 1 a 2 se v bodě 4 dotýkají</translation>
    </message>
    <message>
        <source>Pretínanie nazad</source>
        <translation>Protínání zpět</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 1 k bodu 2</source>
        <translation>Úhel na novém bodě 4 od bodu 1 k bodu 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 2 k bodu 3</source>
        <translation>Úhel na novém bodě 4 od bodu 2 k bodu 3</translation>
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
        <translation>bod 4 leží na nebezpečné kružnici přes body 1, 2 a 3.</translation>
    </message>
    <message>
        <source>bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3</source>
        <translation>bod 4 leží na nebezpečné kružnici, která prochází body 1, 2 a 3</translation>
    </message>
    <message>
        <source> – daný bod, pozorovaný z nového bodu 4</source>
        <translation> – daný bod, pozorovaný z nového bodu 4</translation>
    </message>
    <message>
        <source>Hansenova úloha</source>
        <translation>Hansenova úloha</translation>
    </message>
    <message>
        <source>Riešenie Hansenovej úlohy</source>
        <translation>Řešení Hansenovy úlohy</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alfa 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 2</source>
        <translation>Úhel na novém bodě 4 od bodu 5 k bodu 2</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alfa 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 1</source>
        <translation>Úhel na novém bodě 4 od bodu 5 k bodu 1</translation>
    </message>
    <message>
        <source>beta 1</source>
        <translation>beta 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 2 k bodu 4</source>
        <translation>Úhel na novém bodě 5 od bodu 2 k bodu 4</translation>
    </message>
    <message>
        <source>beta 2</source>
        <translation>beta 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 1 k bodu 4</source>
        <translation>Úhel na novém bodě 5 od bodu 1 k bodu 4</translation>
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
        <translation>podmínky měření jsou v bodě 4 rovnoběžné.</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon</source>
        <translation>přímky z bodů 1 a 2 se v bodě 4 protínají pod úhlem 0 nebo 200 gon</translation>
    </message>
    <message>
        <source>Smerník a dĺžka</source>
        <translation>Směrník a délka</translation>
    </message>
    <message>
        <source>Výpočet smerníka a dĺžky z pravouhlých súradníc</source>
        <translation>Výpočet směrníku a délky z pravoúhlých souřadnic</translation>
    </message>
    <message>
        <source> – začiatok strany</source>
        <translation> – začátek strany</translation>
    </message>
    <message>
        <source> – koniec strany</source>
        <translation> – konec strany</translation>
    </message>
    <message>
        <source>σ12 [gon]</source>
        <translation>σ12 [gon]</translation>
    </message>
    <message>
        <source>Smerník z bodu 1 na bod 2</source>
        <translation>Směrník z bodu 1 na bod 2</translation>
    </message>
    <message>
        <source>mσ12 = √(mXY1² + mXY2²) / s12 · 200/π</source>
        <translation>mσ12 = √(mXY1² + mXY2²) / s12 · 200/π</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 na bod 2</source>
        <translation>Vodorovná délka z bodu 1 na bod 2</translation>
    </message>
    <message>
        <source>ms12 = √(mXY1² + mXY2²)</source>
        <translation>ms12 = √(mXY1² + mXY2²)</translation>
    </message>
    <message>
        <source>Výmera</source>
        <translation>Výměra</translation>
    </message>
    <message>
        <source>Výmera z pravouhlých súradníc</source>
        <translation>Výměra z pravoúhlých souřadnic</translation>
    </message>
    <message>
        <source>Výmera polygónu, priemer oboch Gaussových vzorcov</source>
        <translation>Výměra polygonu, průměr obou Gaussových vzorců</translation>
    </message>
    <message>
        <source>mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))</source>
        <translation>mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))</translation>
    </message>
    <message>
        <source>Obvod polygónu, súčet dĺžok jeho strán</source>
        <translation>Obvod polygonu, součet délek jeho stran</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Číslo bodu polygónu</source>
        <translation>Číslo bodu polygonu</translation>
    </message>
    <message>
        <source>Súradnica Y bodu polygónu, v metroch</source>
        <translation>Souřadnice Y bodu polygonu, v metrech</translation>
    </message>
    <message>
        <source>Súradnica X bodu polygónu, v metroch</source>
        <translation>Souřadnice X bodu polygonu, v metrech</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba bodu, v metroch</source>
        <translation>Střední souřadnicová chyba bodu, v metrech</translation>
    </message>
    <message>
        <source>Yi+1 − Yi−1</source>
        <translation>Yi+1 − Yi−1</translation>
    </message>
    <message>
        <source>Rozdiel súradníc Y nasledujúceho a predchádzajúceho bodu (prvý Gaussov vzorec)</source>
        <translation>Rozdíl souřadnic Y následujícího a předchozího bodu (první Gaussův vzorec)</translation>
    </message>
    <message>
        <source>Xi−1 − Xi+1</source>
        <translation>Xi−1 − Xi+1</translation>
    </message>
    <message>
        <source>Rozdiel súradníc X predchádzajúceho a nasledujúceho bodu (druhý Gaussov vzorec)</source>
        <translation>Rozdíl souřadnic X předchozího a následujícího bodu (druhý Gaussův vzorec)</translation>
    </message>
    <message>
        <source>strana [m]</source>
        <translation>strana [m]</translation>
    </message>
    <message>
        <source>Dĺžka strany od tohto bodu k nasledujúcemu</source>
        <translation>Délka strany od tohoto bodu k následujícímu</translation>
    </message>
    <message>
        <source>Body polygónu</source>
        <translation>Body polygonu</translation>
    </message>
    <message>
        <source>Polygónový ťah</source>
        <translation>Polygonový pořad</translation>
    </message>
    <message>
        <source>Výpočet polygónového ťahu</source>
        <translation>Výpočet polygonového pořadu</translation>
    </message>
    <message>
        <source>Oω [gon]</source>
        <translation>Oω [gon]</translation>
    </message>
    <message>
        <source>Uhlová odchýlka ťahu: smerník na konci daný mínus vypočítaný</source>
        <translation>Úhlová odchylka pořadu: směrník na konci daný minus vypočtený</translation>
    </message>
    <message>
        <source>mOω = √(Σ mω²) cez uhly, ktoré sa o ňu delia</source>
        <translation>mOω = √(Σ mω²) přes úhly, které se o ni dělí</translation>
    </message>
    <message>
        <source>Os [m]</source>
        <translation>Os [m]</translation>
    </message>
    <message>
        <source>Polohová odchýlka ťahu √(OY² + OX²) (bez orientácie dĺžková)</source>
        <translation>Polohová odchylka pořadu √(OY² + OX²) (bez orientace délková)</translation>
    </message>
    <message>
        <source>mOs zo stredných chýb všetkých uhlov a dĺžok ťahu (prvý rád)</source>
        <translation>mOs ze středních chyb všech úhlů a délek pořadu (první řád)</translation>
    </message>
    <message>
        <source>Druh ťahu</source>
        <translation>Druh pořadu</translation>
    </message>
    <message>
        <source>pripojený, obojstranne orientovaný</source>
        <translation>připojený, oboustranně orientovaný</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na začiatku</source>
        <translation>připojený, orientovaný na začátku</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na konci</source>
        <translation>připojený, orientovaný na konci</translation>
    </message>
    <message>
        <source>pripojený, neorientovaný</source>
        <translation>připojený, neorientovaný</translation>
    </message>
    <message>
        <source>uzavretý</source>
        <translation>uzavřený</translation>
    </message>
    <message>
        <source>voľný</source>
        <translation>volný</translation>
    </message>
    <message>
        <source>Druh ťahu; určuje, ktoré riadky tabuľky sú dané body: orientačný bod na začiatku (prvý riadok), začiatok, koniec a orientačný bod na konci (posledný riadok)</source>
        <translation>Druh pořadu; určuje, které řádky tabulky jsou dané body: orientační bod na začátku (první řádek), začátek, konec a orientační bod na konci (poslední řádek)</translation>
    </message>
    <message>
        <source>ľavostranné</source>
        <translation>levostranné</translation>
    </message>
    <message>
        <source>pravostranné</source>
        <translation>pravostranné</translation>
    </message>
    <message>
        <source>Ľavostranné uhly sa merajú v smere hodinových ručičiek od bodu vzad k bodu vpred, pravostranné od bodu vpred k bodu vzad</source>
        <translation>Levostranné úhly se měří ve směru hodinových ručiček od bodu vzad k bodu vpřed, pravostranné od bodu vpřed k bodu vzad</translation>
    </message>
    <message>
        <source>Medzné odchýlky</source>
        <translation>Mezní odchylky</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0020 gon, ms 0,010 m</source>
        <translation>2 · m, mω 0,0020 gon, ms 0,010 m</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0010 gon, ms 0,005 m</source>
        <translation>2 · m, mω 0,0010 gon, ms 0,005 m</translation>
    </message>
    <message>
        <source>2 · m, mω 0,0050 gon, ms 0,020 m</source>
        <translation>2 · m, mω 0,0050 gon, ms 0,020 m</translation>
    </message>
    <message>
        <source>3 · m, mω 0,0020 gon, ms 0,010 m</source>
        <translation>3 · m, mω 0,0020 gon, ms 0,010 m</translation>
    </message>
    <message>
        <source>Medzná odchýlka je k-násobok strednej chyby odchýlky zo stredných chýb uhlov a dĺžok (riadok môže mať vlastné)</source>
        <translation>Mezní odchylka je k-násobek střední chyby odchylky ze středních chyb úhlů a délek (řádek může mít vlastní)</translation>
    </message>
    <message>
        <source>Číslo bodu ťahu</source>
        <translation>Číslo bodu pořadu</translation>
    </message>
    <message>
        <source>Súradnica Y daného bodu (začiatok, koniec, orientačný bod), v metroch</source>
        <translation>Souřadnice Y daného bodu (začátek, konec, orientační bod), v metrech</translation>
    </message>
    <message>
        <source>Súradnica X daného bodu, v metroch</source>
        <translation>Souřadnice X daného bodu, v metrech</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba daného bodu, v metroch</source>
        <translation>Střední souřadnicová chyba daného bodu, v metrech</translation>
    </message>
    <message>
        <source>ω [gon]</source>
        <translation>ω [gon]</translation>
    </message>
    <message>
        <source>Vrcholový uhol na stanovisku (ľavostranný alebo pravostranný), v gonoch</source>
        <translation>Vrcholový úhel na stanovisku (levostranný nebo pravostranný), v gonech</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka strany k nasledujúcemu stanovisku, v metroch</source>
        <translation>Vodorovná délka strany k následujícímu stanovisku, v metrech</translation>
    </message>
    <message>
        <source>s späť [m]</source>
        <translation>s zpět [m]</translation>
    </message>
    <message>
        <source>Dĺžka tej istej strany meraná späť, v metroch (nepovinná)</source>
        <translation>Délka téže strany měřená zpět, v metrech (nepovinná)</translation>
    </message>
    <message>
        <source>mω [gon]</source>
        <translation>mω [gon]</translation>
    </message>
    <message>
        <source>Stredná chyba uhla, ak sa líši od zvolených medzí</source>
        <translation>Střední chyba úhlu, liší-li se od zvolených mezí</translation>
    </message>
    <message>
        <source>ms [m]</source>
        <translation>ms [m]</translation>
    </message>
    <message>
        <source>Stredná chyba dĺžky, ak sa líši od zvolených medzí</source>
        <translation>Střední chyba délky, liší-li se od zvolených mezí</translation>
    </message>
    <message>
        <source>vω [gon]</source>
        <translation>vω [gon]</translation>
    </message>
    <message>
        <source>Oprava uhla z uhlovej odchýlky</source>
        <translation>Oprava úhlu z úhlové odchylky</translation>
    </message>
    <message>
        <source>σ [gon]</source>
        <translation>σ [gon]</translation>
    </message>
    <message>
        <source>Smerník strany k nasledujúcemu stanovisku</source>
        <translation>Směrník strany k následujícímu stanovisku</translation>
    </message>
    <message>
        <source>Súradnicový rozdiel ΔY strany</source>
        <translation>Souřadnicový rozdíl ΔY strany</translation>
    </message>
    <message>
        <source>Súradnicový rozdiel ΔX strany</source>
        <translation>Souřadnicový rozdíl ΔX strany</translation>
    </message>
    <message>
        <source>vY [m]</source>
        <translation>vY [m]</translation>
    </message>
    <message>
        <source>Oprava ΔY z odchýlky OY</source>
        <translation>Oprava ΔY z odchylky OY</translation>
    </message>
    <message>
        <source>vX [m]</source>
        <translation>vX [m]</translation>
    </message>
    <message>
        <source>Oprava ΔX z odchýlky OX</source>
        <translation>Oprava ΔX z odchylky OX</translation>
    </message>
    <message>
        <source>Y vyr. [m]</source>
        <translation>Y vyr. [m]</translation>
    </message>
    <message>
        <source>Vyrovnaná súradnica Y stanoviska</source>
        <translation>Vyrovnaná souřadnice Y stanoviska</translation>
    </message>
    <message>
        <source>X vyr. [m]</source>
        <translation>X vyr. [m]</translation>
    </message>
    <message>
        <source>Vyrovnaná súradnica X stanoviska</source>
        <translation>Vyrovnaná souřadnice X stanoviska</translation>
    </message>
    <message>
        <source>Body ťahu</source>
        <translation>Body pořadu</translation>
    </message>
    <message>
        <source>mXY vyr. [m]</source>
        <translation>mXY vyr. [m]</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba nového bodu z vyrovnania metódou najmenších štvorcov, v metroch</source>
        <translation>Střední souřadnicová chyba nového bodu z vyrovnání metodou nejmenších čtverců, v metrech</translation>
    </message>
</context>
<context>
    <name>traverse</name>
    <message>
        <source>Polygónový ťah potrebuje aspoň dve strany (tri body).</source>
        <translation>Polygonový pořad potřebuje aspoň dvě strany (tři body).</translation>
    </message>
    <message>
        <source>V riadku </source>
        <translation>V řádku </translation>
    </message>
    <message>
        <source> chýba číslo bodu.</source>
        <translation> chybí číslo bodu.</translation>
    </message>
    <message>
        <source>Uzavretý ťah sa musí vrátiť na svoj začiatok: posledný bod má byť </source>
        <translation>Uzavřený pořad se musí vrátit na svůj začátek: poslední bod má být </translation>
    </message>
    <message>
        <source>, nie </source>
        <translation>, ne </translation>
    </message>
    <message>
        <source>Bod </source>
        <translation>Bod </translation>
    </message>
    <message>
        <source> je v ťahu dvakrát (riadok </source>
        <translation> je v pořadu dvakrát (řádek </translation>
    </message>
    <message>
        <source>Chýba uhol na bode </source>
        <translation>Chybí úhel na bodě </translation>
    </message>
    <message>
        <source>Chýba dĺžka strany z bodu </source>
        <translation>Chybí délka strany z bodu </translation>
    </message>
    <message>
        <source>Dĺžka strany z bodu </source>
        <translation>Délka strany z bodu </translation>
    </message>
    <message>
        <source> musí byť väčšia ako nula.</source>
        <translation> musí být větší než nula.</translation>
    </message>
    <message>
        <source>Dĺžka späť na bod </source>
        <translation>Délka zpět na bod </translation>
    </message>
    <message>
        <source>Pripojený ťah potrebuje súradnice koncového bodu </source>
        <translation>Připojený pořad potřebuje souřadnice koncového bodu </translation>
    </message>
    <message>
        <source>Začiatok a koniec pripojeného ťahu sú totožné; ťah, ktorý sa vracia na svoj začiatok, je uzavretý.</source>
        <translation>Začátek a konec připojeného pořadu jsou totožné; pořad, který se vrací na svůj začátek, je uzavřený.</translation>
    </message>
    <message>
        <source>Ťah potrebuje orientačný bod na začiatku (</source>
        <translation>Pořad potřebuje orientační bod na začátku (</translation>
    </message>
    <message>
        <source>Obojstranne orientovaný ťah potrebuje orientačný bod na konci (</source>
        <translation>Oboustranně orientovaný pořad potřebuje orientační bod na konci (</translation>
    </message>
    <message>
        <source>Orientačný bod </source>
        <translation>Orientační bod </translation>
    </message>
    <message>
        <source> je totožný so začiatkom ťahu.</source>
        <translation> je totožný se začátkem pořadu.</translation>
    </message>
    <message>
        <source> je totožný s koncom ťahu.</source>
        <translation> je totožný s koncem pořadu.</translation>
    </message>
    <message>
        <source>Ťah orientovaný na oboch koncoch je obojstranne orientovaný; zvoľte ten druh.</source>
        <translation>Pořad orientovaný na obou koncích je oboustranně orientovaný; zvolte ten druh.</translation>
    </message>
    <message>
        <source>Vypočítaný koniec ťahu padne na jeho začiatok; uzáver nemožno otočiť.</source>
        <translation>Vypočtený konec pořadu padne na jeho začátek; uzávěr nelze otočit.</translation>
    </message>
</context>
<context>
    <name>traverseclass</name>
    <message>
        <source>Ťah má mať 2 až 30 strán.</source>
        <translation>Pořad má mít 2 až 30 stran.</translation>
    </message>
    <message>
        <source>Rozsah dĺžok strán ťahu nie je platný.</source>
        <translation>Rozsah délek stran pořadu není platný.</translation>
    </message>
    <message>
        <source>Nepodarilo sa vylosovať ťah, ktorý by sa zmestil do rozsahu súradníc a splnil medzné odchýlky.</source>
        <translation>Nepodařilo se vylosovat pořad, který by se vešel do rozsahu souřadnic a splnil mezní odchylky.</translation>
    </message>
</context>
<context>
    <name>traverseform</name>
    <message>
        <source>pripojený a obojstranne orientovaný</source>
        <translation>připojený a oboustranně orientovaný</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na začiatku</source>
        <translation>připojený, orientovaný na začátku</translation>
    </message>
    <message>
        <source>pripojený, orientovaný na konci</source>
        <translation>připojený, orientovaný na konci</translation>
    </message>
    <message>
        <source>pripojený, neorientovaný</source>
        <translation>připojený, neorientovaný</translation>
    </message>
    <message>
        <source>uzavretý</source>
        <translation>uzavřený</translation>
    </message>
    <message>
        <source>voľný (otvorený)</source>
        <translation>volný (otevřený)</translation>
    </message>
    <message>
        <source>Polygónový ťah</source>
        <translation>Polygonový pořad</translation>
    </message>
    <message>
        <source>Druh: </source>
        <translation>Druh: </translation>
    </message>
    <message>
        <source>; uhly </source>
        <translation>; úhly </translation>
    </message>
    <message>
        <source>ľavostranné</source>
        <translation>levostranné</translation>
    </message>
    <message>
        <source>pravostranné</source>
        <translation>pravostranné</translation>
    </message>
    <message>
        <source> strán.</source>
        <translation> stran.</translation>
    </message>
    <message>
        <source>úloha</source>
        <translation>úloha</translation>
    </message>
    <message>
        <source>začiatok</source>
        <translation>začátek</translation>
    </message>
    <message>
        <source>orientácia na začiatku</source>
        <translation>orientace na začátku</translation>
    </message>
    <message>
        <source>orientácia na konci</source>
        <translation>orientace na konci</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Dané body</translation>
    </message>
    <message>
        <source>Voľný ťah nemá žiadnu kontrolu: chyba v uhle alebo v dĺžke sa neprejaví v žiadnej odchýlke.</source>
        <translation>Volný pořad nemá žádnou kontrolu: chyba v úhlu nebo v délce se neprojeví v žádné odchylce.</translation>
    </message>
    <message>
        <source>Výpočtový zápisník polygónového ťahu</source>
        <translation>Výpočetní zápisník polygonového pořadu</translation>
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
        <translation>s tam − zpět [m]</translation>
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
        <translation>Odchylky a kontroly</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>veličina</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>poznámka</translation>
    </message>
    <message>
        <source>σ na začiatku (na orientačný bod)</source>
        <translation>σ na začátku (na orientační bod)</translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source>σ&apos; prvej strany (predbežný)</source>
        <translation>σ&apos; první strany (předběžný)</translation>
    </message>
    <message>
        <source>σ na konci (na orientačný bod)</source>
        <translation>σ na konci (na orientační bod)</translation>
    </message>
    <message>
        <source>uhlová odchýlka Oω</source>
        <translation>úhlová odchylka Oω</translation>
    </message>
    <message>
        <source>rozdelená rovným dielom na </source>
        <translation>rozdělená rovným dílem na </translation>
    </message>
    <message>
        <source> uhlov</source>
        <translation> úhlů</translation>
    </message>
    <message>
        <source>= Oω, súhlasí</source>
        <translation>= Oω, souhlasí</translation>
    </message>
    <message>
        <source>pootočenie ε</source>
        <translation>pootočení ε</translation>
    </message>
    <message>
        <source>σAB − σAB&apos;</source>
        <translation>σAB − σAB&apos;</translation>
    </message>
    <message>
        <source>zmena mierky q</source>
        <translation>změna měřítka q</translation>
    </message>
    <message>
        <source>sAB / sAB&apos;</source>
        <translation>sAB / sAB&apos;</translation>
    </message>
    <message>
        <source>odchýlka OY</source>
        <translation>odchylka OY</translation>
    </message>
    <message>
        <source>odchýlka OX</source>
        <translation>odchylka OX</translation>
    </message>
    <message>
        <source>dĺžková odchýlka Os = sAB − sAB&apos;</source>
        <translation>délková odchylka Os = sAB − sAB&apos;</translation>
    </message>
    <message>
        <source>polohová odchýlka Os = √(OY² + OX²)</source>
        <translation>polohová odchylka Os = √(OY² + OX²)</translation>
    </message>
    <message>
        <source>Σ vY, Σ vX</source>
        <translation>Σ vY, Σ vX</translation>
    </message>
    <message>
        <source>= OY, OX, súhlasí</source>
        <translation>= OY, OX, souhlasí</translation>
    </message>
    <message>
        <source>≠ OY, OX</source>
        <translation>≠ OY, OX</translation>
    </message>
    <message>
        <source>koncový bod z výpočtu</source>
        <translation>koncový bod z výpočtu</translation>
    </message>
    <message>
        <source>= dané súradnice </source>
        <translation>= dané souřadnice </translation>
    </message>
    <message>
        <source>, súhlasí</source>
        <translation>, souhlasí</translation>
    </message>
    <message>
        <source>≠ dané súradnice </source>
        <translation>≠ dané souřadnice </translation>
    </message>
    <message>
        <source>Posúdenie odchýlok</source>
        <translation>Posouzení odchylek</translation>
    </message>
    <message>
        <source>Ťah nemá odchýlky, ktoré by sa dali posúdiť.</source>
        <translation>Pořad nemá odchylky, které by se daly posoudit.</translation>
    </message>
    <message>
        <source>Medzná odchýlka je </source>
        <translation>Mezní odchylka je </translation>
    </message>
    <message>
        <source>-násobok strednej chyby odchýlky, ktorú dávajú stredné chyby meraní (uhol </source>
        <translation>-násobek střední chyby odchylky, kterou dávají střední chyby měření (úhel </translation>
    </message>
    <message>
        <source> gon, dĺžka </source>
        <translation> gon, délka </translation>
    </message>
    <message>
        <source> m, ak riadok nemá vlastnú).</source>
        <translation> m, nemá-li řádek vlastní).</translation>
    </message>
    <message>
        <source>odchýlka</source>
        <translation>odchylka</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>střední chyba</translation>
    </message>
    <message>
        <source>medzná</source>
        <translation>mezní</translation>
    </message>
    <message>
        <source>posúdenie</source>
        <translation>posouzení</translation>
    </message>
    <message>
        <source>uhlová Oω [gon]</source>
        <translation>úhlová Oω [gon]</translation>
    </message>
    <message>
        <source>polohová Os [m]</source>
        <translation>polohová Os [m]</translation>
    </message>
    <message>
        <source>Ťah prekračuje medznú odchýlku; je vypočítaný, ale meranie treba preveriť.</source>
        <translation>Pořad překračuje mezní odchylku; je vypočten, ale měření je třeba prověřit.</translation>
    </message>
    <message>
        <source>Presnosť nových bodov</source>
        <translation>Přesnost nových bodů</translation>
    </message>
    <message>
        <source>Vyrovnanie metódou najmenších štvorcov na meraných uhloch a dĺžkach ťahu, stredné chyby a priori; dané body pevné alebo so svojou mXY.</source>
        <translation>Vyrovnání metodou nejmenších čtverců na měřených úhlech a délkách pořadu, střední chyby a priori; dané body pevné nebo se svou mXY.</translation>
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
        <translation>Chybí souřadnice Y a X </translation>
    </message>
    <message>
        <source>, riadok </source>
        <translation>, řádek </translation>
    </message>
    <message>
        <source>Polygónový ťah potrebuje aspoň dve strany (tri body) a riadky orientačných bodov, ktoré jeho druh vyžaduje.</source>
        <translation>Polygonový pořad potřebuje aspoň dvě strany (tři body) a řádky orientačních bodů, které jeho druh vyžaduje.</translation>
    </message>
    <message>
        <source>začiatku ťahu</source>
        <translation>začátku pořadu</translation>
    </message>
    <message>
        <source>konca ťahu</source>
        <translation>konce pořadu</translation>
    </message>
    <message>
        <source>orientačného bodu na začiatku</source>
        <translation>orientačního bodu na začátku</translation>
    </message>
    <message>
        <source>orientačného bodu na konci</source>
        <translation>orientačního bodu na konci</translation>
    </message>
</context>
</TS>
