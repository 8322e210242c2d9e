# Writes QuaseDependentes-lm.csv: R's lm on QuaseDependentes.csv as the file holds it ("4casas") and with every
# value rounded to 2 decimals, as a sheet column of 2 decimals holds it ("2casas"). For each model (codes of preco,
# area, quartos, garagem, fixo, area_pes; 0 leaves the column out): whether lm finds a regressor aliased (its
# coefficient NA at lm's QR tolerance 1e-7), and otherwise R and F.
options(digits = 17)
tr <- function(v, c) switch(as.character(c), "1" = v, "2" = log(v), "8" = 1 / v)
d4 <- read.csv("QuaseDependentes.csv", sep = ";", dec = ",", colClasses = "numeric")
d2 <- as.data.frame(lapply(d4, function(v) round(v, 2)))
modelos <- c("1,1,1,1,0,1", "2,2,1,1,0,2", "8,8,1,1,0,8", "8,8,8,1,0,8", "1,2,1,2,0,2",
             "1,1,1,1,0,8", "2,2,1,1,0,8", "8,8,1,1,0,1", "1,1,1,1,0,0", "8,8,1,1,0,0", "1,1,1,1,1,0")
cat("amostra;codigos;dependentes;R;F\n")
for (nome in c("4casas", "2casas")) {
  d <- if (nome == "4casas") d4 else d2
  for (m in modelos) {
    cods <- as.integer(strsplit(m, ",")[[1]])
    y <- tr(d[[1]], cods[1])
    X <- NULL
    for (j in 2:length(cods)) if (cods[j] != 0) X <- cbind(X, tr(d[[j]], cods[j]))
    f <- lm(y ~ X)
    if (any(is.na(coef(f)))) {
      cat(sprintf("%s;%s;1;;\n", nome, m))
    } else {
      s <- summary(f)
      cat(sprintf("%s;%s;0;%.17e;%.17e\n", nome, m, sqrt(s$r.squared), s$fstatistic[1]))
    }
  }
}
