<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>TranslatorTest</name>
    <message>
        <source>Вычислить</source>
        <translation>Calculer</translation>
    </message>
</context>
</TS>
