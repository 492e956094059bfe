[Cyan]
fDensity=abc
[Magenta]
fDensity=
