[Cyan]
fDensity=0.61
nInkType=0
[Gold]
fDensity=0.4
nInkType=1
[PANTONE 123 C]
fDensity=1e30
nInkType=300
[Black]
fDensity=nan
nInkType=-2
